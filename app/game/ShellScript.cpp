/*
 * Turns the JSON text of a script into a list of typed steps, checking shapes and ranges on the
 * way. Parse takes the steps in order and picks a branch by the action's name together with the
 * shape of its value, so a known action with an unfit value can drop through to the last branch
 * and its general message. Branches that read several settings give a message of their own. The
 * first bad step ends the parse.
 */
#include "ShellScript.h"

#include <nlohmann/json.hpp>

namespace hm {
namespace {

// Far outside the canvas is still a point (a tap there meets nothing), but a coordinate must fit a
// float: a larger double does not convert to one.
constexpr double MAX_COORDINATE = 1e6;

bool coordinate(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(v >= -MAX_COORDINATE && v <= MAX_COORDINATE)) return false;
    out = static_cast<float>(v);
    return true;
}

bool point(const nlohmann::json& j, Vec2& out) {
    // On false, out may already hold the new X; Parse then returns without storing the step.
    return j.is_array() && j.size() == 2 && coordinate(j[0], out.X) && coordinate(j[1], out.Y);
}

}  // namespace

bool ShellScript::Parse(const std::string& text, ShellScript& out, std::string& error) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // catches.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing a const object by a key it lacks is undefined in this library,
    // so contains has to come first.
    if (root.is_discarded() || !root.is_object() || !root.contains("steps") || !root["steps"].is_array()) {
        error = "a script is an object with a \"steps\" array";
        return false;
    }
    // Steps read before a bad one stay in out, so it is complete only when the result is true: a
    // bad step 2 leaves steps 0 and 1 behind.
    out.Steps.clear();
    const nlohmann::json& steps = root["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        const nlohmann::json& s = steps[i];
        const std::string where = "step " + std::to_string(i) + ": ";
        ScriptStep step;
        // The calls to begin() below need an object with an entry, and a second key would
        // otherwise be ignored silently.
        if (!s.is_object() || s.size() != 1) {
            error = where + "one action per step";
            return false;
        }
        const std::string action = s.begin().key();
        const nlohmann::json& v = s.begin().value();
        if (action == "wait" && v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 3600) {
            step.Type = ScriptStep::Kind::Wait;
            step.Seconds = v.get<double>();
        } else if (action == "tap" && (v.is_string() || point(v, step.Point))) {
            step.Type = ScriptStep::Kind::Tap;
            if (v.is_string()) step.Target = v.get<std::string>();
        } else if (action == "drag" && v.is_object() && v.contains("from") && v.contains("to") &&
                   point(v["from"], step.Point) && point(v["to"], step.To)) {
            step.Type = ScriptStep::Kind::Drag;
            const nlohmann::json seconds = v.value("seconds", nlohmann::json(0.3));
            // Reading a non-number as a double would throw, so it becomes -1 and fails the range
            // test below. Zero is refused there too, since the player divides the elapsed time by
            // Seconds.
            step.Seconds = seconds.is_number() ? seconds.get<double>() : -1;
            if (!(step.Seconds > 0 && step.Seconds <= 60)) {
                error = where + "a drag takes 0 to 60 seconds";
                return false;
            }
        } else if (action == "back" && v.is_boolean() && v.get<bool>()) {
            step.Type = ScriptStep::Kind::Back;
        } else if (action == "screenshot" && v.is_string() && !v.get<std::string>().empty()) {
            step.Type = ScriptStep::Kind::Screenshot;
            step.File = v.get<std::string>();
        } else if (action == "expect" && v.is_object() && !v.empty()) {
            step.Type = ScriptStep::Kind::Expect;
            // An empty name is stored as a set value, meaning that none may be open, while a key
            // left out stays unset and is not compared.
            for (const auto& [key, value] : v.items()) {
                if (!value.is_string() || (key != "panel" && key != "dialog")) {
                    error = where + "expect takes \"panel\" and \"dialog\" names";
                    return false;
                }
                (key == "panel" ? step.Panel : step.Dialog) = value.get<std::string>();
            }
        } else if (action == "until" && v.is_object() && !v.empty()) {
            step.Type = ScriptStep::Kind::Until;
            // This stands unless the loop meets a timeout. A timeout of 0, or one given as text,
            // fits none of the accepting branches and ends in the error.
            step.Seconds = 30;
            for (const auto& [key, value] : v.items()) {
                if (key == "timeout" && value.is_number() && value.get<double>() > 0 &&
                    value.get<double>() <= 3600) {
                    step.Seconds = value.get<double>();
                } else if (key == "hatching" && value.is_boolean()) {
                    step.Hatching = value.get<bool>();
                } else if (value.is_string() && (key == "panel" || key == "dialog" || key == "phase")) {
                    (key == "panel"    ? step.Panel
                     : key == "dialog" ? step.Dialog
                                       : step.Phase) = value.get<std::string>();
                } else {
                    error = where +
                            "until takes \"panel\", \"dialog\" and \"phase\" names, \"hatching\" and a "
                            "timeout of "
                            "up to 3600 seconds";
                    return false;
                }
            }
        } else if (action == "home" && v.is_number_integer() && v.get<int64_t>() >= 1 &&
                   v.get<int64_t>() <= 1000) {
            step.Type = ScriptStep::Kind::Home;
            // The range of 1 to 1000 tested above makes this cast exact. A count written as 40.0
            // is a float to the parser and does not get here.
            step.Presses = static_cast<int>(v.get<int64_t>());
        } else if (action == "monkey" && v.is_object()) {
            step.Type = ScriptStep::Kind::Monkey;
            const nlohmann::json seed = v.value("seed", nlohmann::json(0));
            const nlohmann::json seconds = v.value("seconds", nlohmann::json(10));
            const nlohmann::json pace = v.value("pace", nlohmann::json("human"));
            // The parser stores a written 7 as unsigned, but the default built from the literal 0
            // is signed, so the second half lets a monkey without a seed through. The first half
            // admits seeds too large for int64_t.
            if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<int64_t>() >= 0)) {
                error = where + "a monkey's seed is a whole number from 0";
                return false;
            }
            if (!seconds.is_number() || seconds.get<double>() <= 0 || seconds.get<double>() > 86400 ||
                !pace.is_string() || (pace != "human" && pace != "inhuman")) {
                error = where + "a monkey runs 0 to 86400 seconds at the pace \"human\" or \"inhuman\"";
                return false;
            }
            step.Seed = seed.get<uint64_t>();
            step.Seconds = seconds.get<double>();
            step.Inhuman = pace == "inhuman";
        } else if (action == "bot" && (v.is_object() || (v.is_boolean() && !v.get<bool>()))) {
            step.Type = ScriptStep::Kind::Bot;
            // An object switches the bot on, and an empty one gives accuracy 1.0 and delay 0.3.
            // The value false switches it off and skips the settings; true never reaches this
            // branch.
            step.BotOn = v.is_object();
            if (step.BotOn) {
                const nlohmann::json accuracy = v.value("accuracy", nlohmann::json(1.0));
                const nlohmann::json delay = v.value("delay", nlohmann::json(0.3));
                if (!accuracy.is_number() || !delay.is_number() || accuracy.get<double>() < 0 ||
                    accuracy.get<double>() > 1 || delay.get<double>() < 0 || delay.get<double>() > 60) {
                    error = where + "a bot takes an accuracy of 0 to 1 and a delay of 0 to 60 seconds";
                    return false;
                }
                step.Accuracy = accuracy.get<double>();
                step.Seconds = delay.get<double>();
            }
        } else {
            error = where + "unknown or malformed action \"" + action + "\"";
            return false;
        }
        // Reached only once the step has passed its checks, so a half-read step is never stored.
        out.Steps.push_back(std::move(step));
    }
    return true;
}

}  // namespace hm
