/*
 * Plain data that describes one question, with no behaviour of its own. A QuestionEntry gathers
 * the other records, which refer to elements by string key and not by pointer, so a link takes
 * effect only once the layout or the model has looked its keys up.
 */
#pragma once
// TEMPORARY: the layout records the plate reads, until questions/QuestionEntry.h is merged in.
#include <map>
#include <string>
#include <vector>

#include "questions/QuestionParams.h"

namespace hm {

struct Spacing { float s = 0; };
struct TextFormat { std::string Format; };
// The model skips a link whose Preprocess, ShootFrom or ShootTo is empty for the effect which that
// member drives, so one link may carry a single effect.
struct TriggerLink { std::string Trigger, Preprocess, ShootFrom, ShootTo; };
struct KeyLink { std::string Target, LinkedKey; };
struct FormatOption {
    std::string Key;
    bool SuppressSymbolParticle = false;
    bool SkipWhenZero = false;
    std::string FitOption;
};
struct CarryFormat {
    std::string Name, Replace, Next;
    int X_Index = 0, Y_Index = 0;
    float X_Offset = 0, Y_Offset = 0;
    float RelSize = 1;
};
struct ShapeFormat {
    std::string Key, Shape;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float Width = 0;
};
struct QuestionEntry {
    std::string FormatName;
    std::vector<Spacing> X_Spacings, Y_Spacings;
    std::vector<TextFormat> TextFormats;
    std::vector<TriggerLink> TriggerLinks;
    std::vector<KeyLink> AppearTimingLinks, DisappearTimingLinks;
    std::vector<FormatOption> FormatOptions;
    std::vector<KeyLink> UnitLinks;
    std::vector<CarryFormat> CarryFormats;
    std::vector<ShapeFormat> ShapeFormats;
    std::string AnswerInputType;
    float PlayTime = 0;
    int CalcLoad = 0;
    std::map<std::string, std::string> QuestionParams;
};

}  // namespace hm
