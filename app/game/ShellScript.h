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
//     {"until": {"phase": "Answering", "dialog": "", "timeout": 30}}
//                                                      frames until the play's phase (PlayPhaseName),
//                                                      panel and dialog all match, and "hatching"
//                                                      (the egg hatching) when given; a timeout fails
//     {"home": 40}                                     back presses, 0.3 s apart, until the main menu
//                                                      shows with no dialog; more than 40 fails
//     {"monkey": {"seed": 7, "seconds": 20, "pace": "human"}}
//                                                      random taps, drags, backs and resizes through
//                                                      the window's event queue ("inhuman": faster)
//   ]}
//
// Every scripted run also checks, frame by frame, what must always hold: no dialog stays open on a
// screen that has gone, none sits over a play that did not open it, and a play that was quit leaves
// its course record as it found it. When a play's result has shown (and again when its course-
// cleared dialog opens) a {"shown": {"key": K, "record": N}} line gives each stored value it showed.
//
// Each step prints one JSON line (step, time, the active panel and topmost dialog after it). A run
// ends when the steps are done or the game quits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Vec2.h"

namespace hm {

struct ScriptStep {
    enum class Kind { Wait, Tap, Drag, Back, Screenshot, Expect, Bot, Until, Home, Monkey };
    Kind Type = Kind::Wait;
    double Seconds = 0;
    std::string Target;  // tap: a view name (empty: Point)
    Vec2 Point, To;
    std::string File;
    std::optional<std::string> Panel, Dialog, Phase;  // expect and until
    std::optional<bool> Hatching;                     // until
    int Presses = 0;                                  // home: the most back presses it may take
    uint64_t Seed = 0;                                // monkey
    bool Inhuman = false;
    bool BotOn = false;
    double Accuracy = 1.0;  // bot: chance of a right answer; Seconds is its delay per blank
};

struct ShellScript {
    std::vector<ScriptStep> Steps;
    // False with a message naming the step on anything malformed.
    static bool Parse(const std::string& text, ShellScript& out, std::string& error);
};

}  // namespace hm
