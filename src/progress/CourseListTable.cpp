/*
 * Turns the catalogue's JSON into a table, stopping with a DataError that names the place at the
 * first thing it cannot accept. Load reads the resource and hands it to FromJson; Shared keeps one
 * loaded table for the whole program until Reload drops it. Lookups by grade then walk the entries
 * in file order.
 */
#include "progress/CourseListTable.h"

#include "core/Resources.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

// Shared and Reload reach the same pointer through this function; as a local static it is created
// on the first call.
std::unique_ptr<CourseListTable>& sharedTable() {
    static std::unique_ptr<CourseListTable> table;
    return table;
}

// StringToGrade turns any unknown text into First, which would silently merge a misspelt grade
// into the first one; the loader therefore insists on one of the known texts.
bool isGradeText(const std::string& text) {
    for (const char* name : {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "OverSeven"})
        if (text == name) return true;
    return false;
}

}  // namespace

CourseListTable CourseListTable::FromJson(const nlohmann::json& root, const std::string& file) {
    if (!root.is_object()) throw DataError(file + ": the root is not an object");
    CourseListTable table;
    const nlohmann::json& grades = JsonField::Require(root, "CourseListEntries", file);
    if (!grades.is_array()) throw DataError(file + ": CourseListEntries is not an array");
    for (size_t g = 0; g < grades.size(); ++g) {
        const std::string gradeCtx = file + ": CourseListEntries[" + std::to_string(g) + "]";
        CourseListEntry entry;
        entry.Grade = JsonField::RequireString(grades[g], "Grade", gradeCtx);
        if (!isGradeText(entry.Grade))
            throw DataError(gradeCtx + ".Grade: unknown grade \"" + entry.Grade + "\"");
        const nlohmann::json& courses = JsonField::Array(grades[g], "Courses", gradeCtx);
        for (size_t i = 0; i < courses.size(); ++i) {
            const std::string ctx = gradeCtx + ".Courses[" + std::to_string(i) + "]";
            const nlohmann::json& c = courses[i];
            if (!c.is_object()) throw DataError(ctx + ": not an object");
            CourseEntry course;
            course.Category = JsonField::String(c, "Category", ctx, "NORMAL");
            for (const nlohmann::json& t : JsonField::Array(c, "Types", ctx))
                course.Types.push_back({JsonField::RequireString(t, "Type", ctx + ".Types")});
            if (course.Types.empty()) throw DataError(ctx + ".Types: a course needs at least one type");
            course.CourseTitleKey = JsonField::String(c, "CourseTitleKey", ctx, "");
            course.CourseSubTitleKey = JsonField::String(c, "CourseSubTitleKey", ctx, "");
            course.Monster = JsonField::RequireString(c, "Monster", ctx);
            // The default 0 makes a missing PlayTime fail the next check; 1 to 3600 pass, 3601 is
            // refused.
            course.PlayTime = JsonField::Int(c, "PlayTime", ctx, 0);
            if (course.PlayTime <= 0)
                throw DataError(ctx + ".PlayTime: must be a positive number of seconds");
            if (course.PlayTime > MAX_PLAY_TIME)
                throw DataError(ctx + ".PlayTime: " + std::to_string(course.PlayTime) + " is more than " +
                                std::to_string(MAX_PLAY_TIME) + " seconds");
            course.MaxThreshold = JsonField::IntInRange(c, "MaxThreshold", ctx, 0, 0, MAX_THRESHOLD);
            course.NormalCourseIndex = static_cast<int>(i);
            entry.Courses.push_back(std::move(course));
        }
        // A grade listed twice is kept twice here; GetCourseList finds only the first.
        table.CourseListEntries.push_back(std::move(entry));
    }
    return table;
}

CourseListTable CourseListTable::Load(const std::string& resourceName) {
    return FromJson(Resources::LoadJson(resourceName), Resources::PathOf(resourceName).string());
}

const CourseListTable& CourseListTable::Shared() {
    auto& table = sharedTable();
    // Load runs before the assignment, so when it throws the pointer stays empty and the next call
    // tries again.
    if (!table) table = std::make_unique<CourseListTable>(Load());
    return *table;
}

// References from Shared, and course lists taken from them, dangle after this and must be fetched
// anew.
void CourseListTable::Reload() {
    sharedTable().reset();
}

const std::vector<CourseEntry>* CourseListTable::GetCourseList(Grade grade) const {
    // StringToGrade reads unknown text as First. FromJson lets no such text in, but in a table
    // filled by hand a misspelt grade would match First. The pointer leads into this table and
    // lasts only while its entries stay unchanged.
    for (const CourseListEntry& e : CourseListEntries)
        if (ParamTable::StringToGrade(e.Grade) == grade) return &e.Courses;
    return nullptr;
}

}  // namespace hm
