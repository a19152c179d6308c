// `hatchmath-cli render --scene plate`: a column subtraction with a borrow through a zero (305 − 127)
// on its shipped layout, with its keypad. It appears, the ones blank is answered at 1 s (the borrow
// marks fly in, the digits they replace are struck through, the answer is revealed), the plate moves
// on to the tens at 2 s and a hint balloon opens at 2.5 s.
#include <memory>

#include "SceneRegistry.h"
#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "plate/AnswerInputGroup.h"
#include "plate/AnswerInputPlate.h"
#include "plate/QuestionPlate.h"
#include "questions/QuestionFormatTables.h"

namespace hm::cli {
namespace {

QuestionEntry subtraction305Minus127() {
    QuestionEntry entry;
    const auto formats = QuestionFormatTables::LoadFormatTable();
    for (const QuestionEntry& format : formats->Entries) {
        if (format.FormatName == "Column_Sub_3Minus3") entry = format;
    }
    entry.AnswerInputType = "TEN_KEY";
    entry.QuestionParams = {{"IN1", "5"},
                            {"IN2", "0"},
                            {"IN3", "3"},
                            {"IN4", "7"},
                            {"IN5", "2"},
                            {"IN6", "1"},
                            {"OUT1", "8"},
                            {"OUT2", "7"},
                            {"OUT3", "1"},
                            {"CARRY1", "5"},
                            {"CARRY2", "9"},
                            {"CARRY3", "2"},
                            {"HINT1", "O2:9 - 2 = 7"}};
    return entry;
}

const SceneRegistration plate("plate", [](Engine& engine, Random& random) -> std::shared_ptr<void> {
    auto& paper = engine.Root().AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = palette::PAPER_WARM;

    auto& frame = engine.Root().AddChild<ShapeView>("QuestionPlateBase");
    frame.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 160}, {950, 1000});
    frame.FillColor = palette::PLATE;
    frame.Radii = CornerRadii::All(48);
    frame.ShadowSize = 10;
    auto& questionPlate = frame.AddChild<QuestionPlate>(random);
    questionPlate.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 900});
    const QuestionEntry entry = subtraction305Minus127();
    questionPlate.Setup(entry);
    questionPlate.Appear();

    auto& keypad = engine.Root().AddChild<AnswerInputPlate>(random);
    keypad.Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -60}, {760, 640});
    keypad.Setup(entry, questionPlate.GetCurrentBlankKey());
    if (AnswerInputGroup* group = keypad.Group())
        group->SetInputText(questionPlate.GetAnswerInputTextOfCurrentBlank());
    keypad.Appear();

    Handle<QuestionPlate> handle(questionPlate);
    questionPlate.Invoke(1.0f, [handle] {
        if (QuestionPlate* p = handle.Get()) {
            p->TriggerCurrentBlank();
            p->PlaySymbolParticles();
        }
    });
    questionPlate.Invoke(2.0f, [handle] {
        if (QuestionPlate* p = handle.Get()) p->ProceedToNextBlank();
    });
    questionPlate.Invoke(2.5f, [handle] {
        if (QuestionPlate* p = handle.Get()) p->ShowHint();
    });
    return nullptr;
});

}  // namespace
}  // namespace hm::cli
