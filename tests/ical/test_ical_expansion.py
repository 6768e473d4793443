#!/usr/bin/python3
"""The calendar export read by independent engines.

Program directories with event lines of every recurrence kind, odd times of day and the month
ends are exported with `tindlow ical`; Debian's python3-icalendar parses the file and
python3-dateutil's rrule expands its recurrence rules. Every event of every entry, from today
through today + DAYS, must be exactly what `tindlow preview` lists for the same range, and no
event may lie before today except the entry's current one. calcurse, a real calendar program,
imports the same file and lists the same appointments.

    /usr/bin/python3 tests/ical/test_ical_expansion.py   (TINDLOW_NATIVE_CLI: the tindlow program)
"""

import datetime
import os
import random
import re
import shutil
import subprocess
import tempfile
import unittest
from collections import Counter
from pathlib import Path

import icalendar
from dateutil import rrule

ROOT = Path(__file__).resolve().parents[2]
CLI = Path(os.environ.get("TINDLOW_NATIVE_CLI", ROOT / "build" / "native" / "tindlow"))
HEADER = "What;Text;Date;Time;Pretrigger [min];Repeat;Interval;Reminder key;Row"

# Interval columns of every kind: days, abs days, months (multiples of 30), years (of 365),
# n-th weekday (also from the end, and beyond the fourth), day of the month (also from the end,
# beyond any month's length and 0), single events, lines switched off.
INTERVALS = ["", "0", "1", "2", "7", "10", "14", "45abs", "-7abs",
             "30", "60", "90", "360", "365", "730", "1460",
             "30mwd1", "30mwd2", "30mwd4", "30mwd5", "30mwd-1", "30mwd-2", "30mwd-5", "60mwd3",
             "30mmd1", "30mmd15", "30mmd28", "30mmd29", "30mmd30", "30mmd31", "30mmd0",
             "30mmd-1", "30mmd-15", "30mmd-29", "30mmd-31", "90mmd-2", "-30mmd10", "#30", "-1"]
# Start dates at the month ends and leap days, and ordinary ones.
DATES = ["31.01.2026", "29.02.2024", "28.02.2025", "30.04.2026", "31.12.2025", "01.01.2026",
         "15.03.2026", "31.08.2026", "29.02.2028", "05.11.2026", "30.01.2027", "14.12.1984",
         "31.05.2027"]
# Times of day as the column holds them: midnight, 23:59:59, ordinary, odd seconds, empty
# (midnight), beyond a day (the next day) and fractions that are not whole seconds.
TIMES = ["0", "0,999988425925926", "0,375", "0,5", "0,729166666666667", "", "1,25",
         "0,123456789", "0,0000115740740740741"]
NOWS = ["10.03.2026 09:00:00", "31.01.2028 23:30:00", "29.02.2028 00:00:00",
        "15.12.2026 12:00:00"]


def event_lines(seed, count, times=TIMES):
    rng = random.Random(seed)
    lines = [HEADER]
    for i in range(count):
        title = rng.choice(["Call", "Pay; rent", "Dentist, clinic", "Anna (%diff years)",
                            "Stand-up", "Müll", "Back\\up"])
        text = rng.choice(["", "at %tim", "room 4.12", "since %dat", "a long text " * 8])
        lines.append(f"{title};{text};{rng.choice(DATES)};{rng.choice(times)};"
                     f"{rng.choice([0, 15, 60, 1440])};{rng.choice([0, 1, 3])};"
                     f"{rng.choice(INTERVALS)};[k-{seed}-{i:04d}];{i + 2}")
    return "\r\n".join(lines) + "\r\n"


def write_directory(folder, seed, count, times=TIMES):
    for sub in ("_Settings", "_IniFile", "_SingleEvents", "_PeriodicEvents",
                "_EmittedReminders", "_Exports"):
        (folder / sub).mkdir(parents=True, exist_ok=True)
    (folder / "_PeriodicEvents" / "Events.csv").write_bytes(
        event_lines(seed, count, times).encode("cp1252"))
    (folder / "_SingleEvents" / "Once.csv").write_bytes(
        event_lines(seed + 1000, count // 4, times).encode("cp1252"))


def run(*args):
    result = subprocess.run([str(CLI), *args], capture_output=True, check=False)
    if result.returncode != 0:
        raise AssertionError(f"tindlow {' '.join(args)}: {result.returncode} "
                             f"{result.stderr.decode()}")
    return result.stdout


def preview_events(folder, now, days):
    """(key, datetime) of every line of the preview."""
    text = run("--dir", str(folder), "--lang", "en", "--now", now, "preview", str(days)).decode()
    found = Counter()
    for line in text.splitlines()[1:]:
        moment = re.search(r"\[Trigger Date: (\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)\]", line).group(1)
        key = re.search(r"\[Key: (.*)\]$", line).group(1)
        found[(key, datetime.datetime.strptime(moment, "%d.%m.%Y %H:%M:%S"))] += 1
    return found


def key_of(event):
    return re.search(r"\nKey: (.*)$", str(event["DESCRIPTION"])).group(1)


def expanded(event):
    """The datetimes of one VEVENT as dateutil expands it."""
    start = event["DTSTART"].dt
    if "RRULE" not in event:
        return [start]
    rule = event["RRULE"].to_ical().decode()
    return list(rrule.rrulestr(rule, dtstart=start))


class IcalExpansion(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="tindlow-ical-"))

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def test_independent_engines_expand_the_export_to_the_preview(self):
        kinds = Counter()
        for seed, now in enumerate(NOWS):
            for days in (40, 366, 1000):
                with self.subTest(now=now, days=days):
                    folder = self.work / f"d{seed}-{days}"
                    write_directory(folder, seed, 240)
                    data = run("--dir", str(folder), "--lang", "en", "--now", now, "ical",
                               str(days))
                    self.check_form(data)
                    calendar = icalendar.Calendar.from_ical(data)
                    today = datetime.datetime.strptime(now[:10], "%d.%m.%Y")
                    end = today + datetime.timedelta(days=days + 1)
                    exported, before = Counter(), Counter()
                    uids = set()
                    for event in calendar.walk("VEVENT"):
                        uid = str(event["UID"])
                        self.assertNotIn(uid, uids)
                        uids.add(uid)
                        kinds["RRULE" if "RRULE" in event else "single"] += 1
                        for moment in expanded(event):
                            if moment < today:
                                before[key_of(event)] += 1
                            elif moment < end:
                                exported[(key_of(event), moment)] += 1
                            else:
                                self.fail(f"{uid} expands beyond the range: {moment}")
                    expected = preview_events(folder, now, days)
                    self.assertEqual(exported, expected)
                    # Only an entry's current event may lie before today.
                    self.assertLessEqual(max(before.values(), default=0), 1)
        # Both forms were made and read.
        self.assertGreater(kinds["RRULE"], 100)
        self.assertGreater(kinds["single"], 100)

    def check_form(self, data):
        self.assertTrue(data.endswith(b"\r\n"))
        for line in data.split(b"\r\n")[:-1]:
            self.assertNotIn(b"\n", line)
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # every folded piece holds whole characters

    def test_the_same_entry_keeps_its_uid_in_every_export(self):
        folder = self.work / "uids"
        write_directory(folder, 7, 60)
        first = icalendar.Calendar.from_ical(
            run("--dir", str(folder), "--now", "10.03.2026 09:00:00", "ical"))
        later = icalendar.Calendar.from_ical(
            run("--dir", str(folder), "--now", "20.03.2026 18:00:00", "ical"))
        uids = {key_of(e): str(e["UID"]) for e in first.walk("VEVENT") if "RRULE" in e}
        again = {key_of(e): str(e["UID"]) for e in later.walk("VEVENT") if "RRULE" in e}
        shared = uids.keys() & again.keys()
        self.assertGreater(len(shared), 10)
        for key in shared:
            self.assertEqual(uids[key], again[key])

    def test_alarms_fall_on_the_reminder_slots(self):
        folder = self.work / "alarms"
        write_directory(folder, 3, 0)
        (folder / "_SingleEvents" / "Once.csv").write_bytes(
            (HEADER + "\r\nDentist;;12.03.2026;0,375;60;3;;[k-a];2\r\n"
             "Call;;12.03.2026;0,5;;;;[k-b];3\r\n").encode())
        calendar = icalendar.Calendar.from_ical(
            run("--dir", str(folder), "--now", "10.03.2026 09:00:00", "ical", "--alarms"))
        triggers = {key_of(e): sorted(a["TRIGGER"].dt for a in e.walk("VALARM"))
                    for e in calendar.walk("VEVENT")}
        minutes = datetime.timedelta(minutes=1)
        self.assertEqual(triggers["[k-a]"], [-60 * minutes, -40 * minutes, -20 * minutes,
                                             0 * minutes])
        self.assertEqual(triggers["[k-b]"], [0 * minutes])


class CalcurseImport(unittest.TestCase):
    """calcurse imports the file and lists the same appointments as the preview.

    calcurse keeps times to the minute, and calcurse 4.7 takes an appointment in the first
    minute of a day without an end for an all-day item and loops or crashes on such an item with
    a recurrence rule, whatever form the rule has. The events here are therefore at other times
    of day (the expansion test above covers midnight), compared to the minute.
    """

    def test_calcurse_lists_the_previews_events(self):
        self.assertIsNotNone(shutil.which("calcurse"), "scripts/install-deps installs calcurse")
        work = Path(tempfile.mkdtemp(prefix="tindlow-calcurse-"))
        try:
            folder = work / "program"
            later = [t for t in TIMES if t not in ("", "0", "0,0000115740740740741")]
            write_directory(folder, 11, 160, later)
            now, days = "10.03.2026 09:00:00", 366
            ics = work / "tindlow.ics"
            ics.write_bytes(run("--dir", str(folder), "--lang", "en", "--now", now, "ical",
                                str(days)))
            data = work / "calcurse"
            data.mkdir()
            env = dict(os.environ, HOME=str(work), TZ="UTC")
            imported = subprocess.run(["calcurse", "-D", str(data), "-i", str(ics)],
                                      stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                      env=env, check=False, timeout=120)
            self.assertEqual(imported.returncode, 0, imported.stdout + imported.stderr)
            listed = subprocess.run(
                ["calcurse", "-D", str(data), "--input-datefmt", "4", "-Q", "--from",
                 "2026-03-10", "--days", str(days + 1),
                 "--format-apt", "%(start:%Y-%m-%d %H:%M)\t%m\n",
                 "--format-recur-apt", "%(start:%Y-%m-%d %H:%M)\t%m\n",
                 "--format-event", "E\t%m\n", "--format-recur-event", "E\t%m\n"],
                stdin=subprocess.DEVNULL, capture_output=True, text=True, env=env, check=False,
                timeout=120)
            self.assertEqual(listed.returncode, 0, listed.stderr)
            seen = Counter()
            for line in listed.stdout.splitlines():
                if "\t" in line:
                    moment, summary = line.split("\t", 1)
                    seen[(summary, moment)] += 1
            expected = Counter()
            text = run("--dir", str(folder), "--lang", "en", "--now", now, "preview",
                       str(days)).decode()
            for line in text.splitlines()[1:]:
                moment = re.search(r"\[Trigger Date: (\d\d)\.(\d\d)\.(\d{4}) (\d\d:\d\d)", line)
                summary = re.match(r"\d+\) Event: (.*?) \[Input Date", line).group(1).strip()
                expected[(summary, f"{moment.group(3)}-{moment.group(2)}-{moment.group(1)} "
                                   f"{moment.group(4)}")] += 1
            self.assertGreater(sum(expected.values()), 1000)
            self.assertEqual(seen, expected)
        finally:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
