#!/usr/bin/env python3
"""What the game's frame loop costs on a real window, beside a bare SDL2 window in the same run.

Runs `hatchmath --script --realtime` through scenarios on the wall clock, reading the CPU seconds
and resident memory that every step line reports, and the bare window (bench/bare) in its direct,
render-target and still modes; rounds interleave game and bare runs and the medians are printed.

  tools/loop_measure.py --build build/release [--rounds 3] [--soak-minutes 30]

  first      the first frame on screen, from the start of main to the first present returning
             (the game's start-up log line, the bare window's own figure)
  cpu%       CPU of the whole process (all threads, the GL driver's included) over a window of
             wall time, in percent of one core
  rss        resident memory at 5 s, and in the soak the slope of a line fitted to the resident
             memory after the first plays (MiB per 10 minutes)
Needs a display (run under Xvfb for the software GL figures). Each game run gets a fresh data
folder, so every run starts as a first start.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

# Idle motion plays for 20 s after the last input (Engine::IDLE_MOTION_SECONDS) and then rests: the
# menu and the result screen are measured while it plays (the 10 s after the curtain or the card)
# and once the screen has settled (a 10 s window from about 30 s after the last input or motion,
# which leaves room for the banner's arrival and the lap under way when the rest begins).
MENU = [{"wait": 2.0}, {"wait": 10.0}, {"wait": 20.0}, {"wait": 10.0}]
PLAY_UNTOUCHED = [{"wait": 2.0}, {"tap": "GradeButton1"}, {"wait": 1.5}, {"tap": "StartButton"},
                  {"wait": 4.0}, {"wait": 10.0}]
RESULT = [{"wait": 2.0}, {"tap": "GradeButton1"}, {"wait": 1.5},
          {"bot": {"accuracy": 1.0, "delay": 0.3}}, {"tap": "StartButton"}, {"wait": 14.0},
          {"bot": False}, {"wait": 10.0}, {"wait": 25.0}, {"wait": 10.0}]


def run_game(build, steps, extra=(), log=None):
    with tempfile.TemporaryDirectory() as home:
        script = os.path.join(home, "steps.json")
        with open(script, "w") as f:
            json.dump({"steps": steps}, f)
        env = dict(os.environ, XDG_DATA_HOME=home)
        out = subprocess.run([os.path.join(build, "hatchmath"), "--script", script, "--realtime", *extra],
                             env=env, capture_output=True, text=True, timeout=7200)
    lines = [json.loads(l) for l in out.stdout.splitlines() if l.startswith("{\"step\"")]
    if len(lines) != len(steps):
        sys.exit("the game stopped early:\n" + out.stdout[-2000:] + out.stderr[-2000:])
    if log is not None:
        log.append(out.stderr)
    return lines


def first_frame_ms(stderr):
    found = re.search(r"first frame ([0-9.]+) ms after start", stderr)
    if not found:
        sys.exit("the game logged no first frame:\n" + stderr[-2000:])
    return float(found.group(1))


def window_cpu(lines, end=-1):
    a, b = lines[end - 1], lines[end]
    return 100.0 * (b["cpu_s"] - a["cpu_s"]) / (b["time"] - a["time"])


def window_draws(lines, end=-1):
    a, b = lines[end - 1], lines[end]
    return (b["draws"] - a["draws"]) / (b["time"] - a["time"])


def run_bare(build, mode, seconds):
    out = subprocess.run([os.path.join(build, "bench", "hatchmath-bare-window"), "--mode", mode,
                          "--quit-after", str(seconds)], capture_output=True, text=True, timeout=600)
    return json.loads(out.stdout.strip().splitlines()[-1])


def bare_cpu(build, mode):
    # The first two seconds (start-up) are left out as they are for the game.
    short, long = run_bare(build, mode, 2.0), run_bare(build, mode, 12.0)
    return 100.0 * (long["cpu_s"] - short["cpu_s"]) / (long["seconds"] - short["seconds"])


def soak(build, minutes, log):
    # Each play is left mid-way (back, then yes), so no run depends on how a play's result unfolds.
    cycle = [{"bot": {"accuracy": 0.9, "delay": 0.3}}, {"tap": "StartButton"}, {"wait": 6.0}, {"bot": False},
             {"back": True}, {"wait": 0.6}, {"tap": "YesButton"}, {"wait": 1.5}]
    steps = [{"wait": 2.0}, {"tap": "GradeButton1"}, {"wait": 1.5}]
    cycles = max(1, int(minutes * 60 / 8.4))
    steps += cycle * cycles
    points = []
    with tempfile.TemporaryDirectory() as home, open(log, "w") as out:
        script = os.path.join(home, "steps.json")
        with open(script, "w") as f:
            json.dump({"steps": steps}, f)
        game = subprocess.Popen([os.path.join(build, "hatchmath"), "--script", script, "--realtime",
                                 "--forced-play-time", "60"], env=dict(os.environ, XDG_DATA_HOME=home),
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        for line in game.stdout:
            out.write(line)
            out.flush()  # a run cut short still leaves its figures
            if line.startswith("{\"step\""):
                step = json.loads(line)
                if step["action"] == "wait":
                    points.append((step["time"], step["rss_mib"]))
        game.wait()
    return summarise(points, cycles)


def summarise(points, plays):
    warm = [p for p in points if p[0] >= min(120.0, points[-1][0] / 4)]
    n = len(warm)
    mx = sum(t for t, _ in warm) / n
    my = sum(r for _, r in warm) / n
    slope = sum((t - mx) * (r - my) for t, r in warm) / max(1e-9, sum((t - mx) ** 2 for t, _ in warm))
    return {"minutes": points[-1][0] / 60, "plays": plays, "rss_first": points[0][1],
            "rss_after_warmup": warm[0][1], "rss_end": points[-1][1], "rss_max": max(r for _, r in points),
            "slope_mib_per_10min": slope * 600}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", default="build/release")
    p.add_argument("--rounds", type=int, default=3)
    p.add_argument("--soak-minutes", type=float, default=0)
    p.add_argument("--soak-log", default="soak.jsonl")
    a = p.parse_args()
    rows = {k: [] for k in ["first", "bare_first", "menu_idle", "menu", "play", "play_draws", "result_idle",
                            "result", "rss5", "bare_direct", "bare_target", "bare_still", "bare_rss5"]}
    load = [os.getloadavg()[0]]
    for _ in range(a.rounds):
        rows["bare_direct"].append(bare_cpu(a.build, "direct"))
        menu = run_game(a.build, MENU)
        rows["menu_idle"].append(window_cpu(menu, -3))
        rows["menu"].append(window_cpu(menu))
        rows["bare_target"].append(bare_cpu(a.build, "target"))
        play = run_game(a.build, PLAY_UNTOUCHED, ["--forced-play-time", "60"])
        rows["play"].append(window_cpu(play))
        rows["play_draws"].append(window_draws(play))
        rows["bare_still"].append(bare_cpu(a.build, "still"))
        result = run_game(a.build, RESULT, ["--forced-play-time", "6"])
        rows["result_idle"].append(window_cpu(result, -3))
        rows["result"].append(window_cpu(result))
        bare5 = run_bare(a.build, "direct", 5.0)
        rows["bare_rss5"].append(bare5["rss_mib"])
        rows["bare_first"].append(bare5["first_frame_ms"])
        log = []
        rows["rss5"].append(run_game(a.build, [{"wait": 5.0}], log=log)[0]["rss_mib"])
        rows["first"].append(first_frame_ms(log[0]))
        load.append(os.getloadavg()[0])
    if a.rounds > 0:
        report(rows, a.rounds, load)
    if a.soak_minutes > 0:
        print(json.dumps({"soak": soak(a.build, a.soak_minutes, a.soak_log)}))


def report(rows, rounds, load):
    med = {k: statistics.median(v) for k, v in rows.items()}
    print(json.dumps({"rounds": rounds, "median": med, "all": rows, "load_1min": load}, indent=1))
    print(f"first frame: {med['first']:.0f} ms against {med['bare_first']:.0f} ms "
          f"({med['first'] / med['bare_first']:.2f}x)")
    print(f"untouched play: {med['play']:.1f} % of a core, {med['play'] / med['bare_direct']:.2f}x the direct bare loop "
          f"({med['bare_direct']:.1f} %; through a render target {med['bare_target']:.1f} %), "
          f"{med['play_draws']:.1f} frames drawn a second")
    print(f"settled menu: {med['menu']:.2f} %, result screen: {med['result']:.2f} % (bare still {med['bare_still']:.2f} %)")
    print(f"while their idle motion plays: menu {med['menu_idle']:.1f} %, result screen {med['result_idle']:.1f} %")
    print(f"RSS at 5 s: {med['rss5']:.1f} MiB against {med['bare_rss5']:.1f} MiB (+{med['rss5'] - med['bare_rss5']:.1f})")
    print(f"load average (1 min) over the rounds: {min(load):.1f} to {max(load):.1f}")


if __name__ == "__main__":
    main()
