#!/usr/bin/env python3
"""Random play across every scene of the build under the sanitizer build.

Each round picks a scene, writes an input script of random taps, drags, throws, UI clicks, keys
and virtual buttons, runs the game headless on it and watches the process: a sanitizer report, a
crash, a hang (no exit within twice the simulated time plus a minute) or memory that keeps
growing over the run is reported with the scene, the seed and the script kept for replay.
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEYS = ["A", "D", "E", "F", "G", "S", "W", "R", "Space", "Escape", "Left", "Right", "Up", "Down"]
BUTTONS = ["Jump", "Brake", "Boom", "Turn", "Fire1", "Gas"]


def script(rng, seconds, width=1280, height=720):
    lines, t = [], 0.2
    while t < seconds:
        kind = rng.random()
        x, y = rng.randrange(width), rng.randrange(height)
        finger = f" {rng.randrange(3)}" if rng.random() < 0.3 else ""
        if kind < 0.45:  # a tap or a drag or a fling
            lines.append(f"{t:.3f} down {x} {y}{finger}")
            for _ in range(rng.randrange(0, 6)):
                t += rng.uniform(0.02, 0.3)
                x = min(width - 1, max(0, x + rng.randint(-200, 200)))
                y = min(height - 1, max(0, y + rng.randint(-150, 150)))
                lines.append(f"{t:.3f} move {x} {y}{finger}")
            t += rng.uniform(0.02, 0.2)
            lines.append(f"{t:.3f} up {x} {y}{finger}")
        elif kind < 0.6:
            lines.append(f"{t:.3f} rdown {x} {y}")
            lines.append(f"{t + 0.05:.3f} rup {x} {y}")
        elif kind < 0.8:
            key = rng.choice(KEYS)
            lines.append(f"{t:.3f} key {key} down")
            t += rng.uniform(0.05, 1.0)
            lines.append(f"{t:.3f} key {key} up")
        else:
            button = rng.choice(BUTTONS)
            lines.append(f"{t:.3f} button {button} down")
            t += rng.uniform(0.05, 1.0)
            lines.append(f"{t:.3f} button {button} up")
        t += rng.uniform(0.05, 0.6)
    return "\n".join(lines) + "\n"


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def main():
    minutes = float(sys.argv[1]) if len(sys.argv) > 1 else 5
    exe = os.environ.get("RAGDOLL_EXE", os.path.join(ROOT, "build-test", "ragdoll"))
    scenes = json.load(open(os.path.join(ROOT, "assets", "build.json")))["scenes"]
    work = tempfile.mkdtemp(prefix="ragdoll-soak-")
    # A copy, so a rebuild during the soak does not pull the executable from under it.
    exe = shutil.copy2(exe, os.path.join(work, "ragdoll"))
    deadline = time.time() + minutes * 60
    rounds = problems = 0
    while time.time() < deadline:
        seed = random.randrange(1 << 30)
        rng = random.Random(seed)
        scene = rng.choice(scenes)
        seconds = rng.choice([20, 40, 60])
        base = os.path.join(work, f"r{rounds}")
        with open(base + ".txt", "w") as f:
            f.write(script(rng, seconds))
        args = [exe, "--headless", "--scene", scene, "--seconds", str(seconds), "--seed", str(seed),
                "--input", base + ".txt", "--prefs", base + "_prefs.json", "--log", base + ".log"]
        # A small quarantine, so memory the game frees shows as freed and growth means growth.
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:quarantine_size_mb=8")
        with open(base + ".err", "w") as err:
            p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=err, env=env)
            start, samples = time.time(), []
            while p.poll() is None:
                if time.time() - start > 2 * seconds + 60:
                    p.kill()
                    break
                samples.append(rss_kb(p.pid))
                time.sleep(0.5)
            p.wait()
        text = open(base + ".err", errors="replace").read()
        found = []
        if "ERROR: AddressSanitizer" in text or "ERROR: LeakSanitizer" in text or "runtime error:" in text:
            found.append("sanitizer report")
        if p.returncode not in (0,) and not found:
            found.append(f"exit code {p.returncode}")
        # Growth: the peak of the run's second half against the peak of its first (which holds the
        # scene load), over enough samples to mean something.
        live = [s for s in samples if s]
        if len(live) >= 10:
            first, second = max(live[: len(live) // 2]), max(live[len(live) // 2 :])
            if second > 1.5 * first and second - first > 200_000:
                found.append(f"memory grew from {first // 1024} to {second // 1024} MB")
        rounds += 1
        if found:
            problems += 1
            print(f"soak: {scene} seed {seed}: {', '.join(found)} (script {base}.txt, stderr {base}.err)")
        else:
            for suffix in (".txt", ".err", ".log", "_prefs.json"):
                if os.path.exists(base + suffix):
                    os.remove(base + suffix)
    print(f"soak: {rounds} rounds in {minutes:g} minutes over {len(scenes)} scenes, {problems} with problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
