#pragma once
// `hatchmath --script FILE`: a small JSON list of steps that drives the real game headless, for
// tests and benchmarks.
//
//   {"steps": [
//     {"wait": 1.5},                                   seconds of frames
//     {"tap": "GradeButton1"},                         the centre of the active view of that name
//     {"tap": [540, 1500]},                            a canvas point (1080 wide, y down)
//     {"drag": {"from": [100, 900], "to": [900, 900], "seconds": 0.4}},
//     {"back": true},                                  Escape / the window's back
//     {"screenshot": "menu.png"},
//     {"expect": {"panel": "MainPanel", "dialog": "ConfirmDialog"}}   "" for none; a mismatch fails the run
//     {"bot": {"accuracy": 1.0, "delay": 0.3}}         from now on the play bot answers every play
//                                                      (taps on the drawn keys); {"bot": false} stops it
//   ]}
//
// Each step prints one JSON line (step, time, the active panel and topmost dialog after it). A run
// ends when the steps are done or the game quits.
#include <optional>
#include <string>
#include <vector>

#include "core/Vec2.h"

namespace hm {

struct ScriptStep {
    enum class Kind { Wait, Tap, Drag, Back, Screenshot, Expect, Bot };
    Kind Type = Kind::Wait;
    double Seconds = 0;
    std::string Target;  // tap: a view name (empty: Point)
    Vec2 Point, To;
    std::string File;
    std::optional<std::string> Panel, Dialog;
    bool BotOn = false;
    double Accuracy = 1.0;  // bot: chance of a right answer; Seconds is its delay per blank
};

struct ShellScript {
    std::vector<ScriptStep> Steps;
    // False with a message naming the step on anything malformed.
    static bool Parse(const std::string& text, ShellScript& out, std::string& error);
};

}  // namespace hm
