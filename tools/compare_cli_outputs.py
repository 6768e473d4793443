#!/usr/bin/env python3
"""Proves that the command-line program answers byte for byte as before, across a refactoring:

    tools/compare_cli_outputs.py --record DIR BINARY
    tools/compare_cli_outputs.py --compare DIR BINARY

--record makes the program directories the calls read (copies of examples/, directories made
by bench/make_program_directory.py, and hand-made ones with awkward lines) under DIR/inputs,
runs BINARY with a fixed list of calls and writes what each call gave (standard output, error
output and exit status, each in its own file) under DIR/outputs; DIR/manifest.json lists the
calls. --compare runs the calls of DIR/manifest.json with BINARY on the same inputs and names
every call whose output differs: the stream and its first differing line. Exit status: 0 all
equal, 1 differences, 2 the tool could not compare (wrong arguments, DIR moved or its inputs
changed).

Every call that depends on the day gives --now, so the outputs do not depend on the clock. The
one text that does is normalised, by the rule named in the manifest:

    ical-time-of-writing   DTSTAMP:YYYYMMDDThhmmssZ of the calendar export, the clock's time of
                           writing (also with --now), becomes DTSTAMP:<time of writing>

The outputs name the program directory by its absolute path (Z:\\...), and the calendar export
folds its lines by length, so DIR must stay where it was recorded. The inputs are never made
anew for --compare: the tool reads them from DIR, and checks that neither it nor the program
changed them."""

import argparse
import hashlib
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import time
from datetime import date, datetime
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
MANIFEST = "manifest.json"
FORMAT = 1
TIMEOUT_SECONDS = 120

NOWS = {
    "normal-day": "09.12.2026 08:30:00",
    "month-end": "28.02.2027 23:59:59",
    "year-end": "31.12.2026 23:30:00",
}
LANGS = ("en", "de")
GENERATED_SIZES = (300, 1200, 3000)

# Placeholders in the stored arguments, filled in when a call runs.
INPUTS = "{inputs}"                 # DIR/inputs as a POSIX path
INPUTS_WINE = "{inputs-wine-path}"  # the same as the program shows it: Z:\...\inputs

DTSTAMP = re.compile(rb"^DTSTAMP:\d{8}T\d{6}Z(?=\r?$)", re.MULTILINE)
RULES = {
    "ical-time-of-writing": lambda data: DTSTAMP.sub(b"DTSTAMP:<time of writing>", data),
}

HEADER = "What;Text;Date;Time;Pretrigger [min];Repeat;Interval;Reminder key;Row"
EMITTED_SEPARATOR = "<@@@>"


# --- The calls -----------------------------------------------------------------------------------

def call(calls, name, args, cwd=None):
    assert name not in {c["name"] for c in calls}, name
    # Only the calendar export writes the time of writing.
    writes_calendar = "ical" in args and not {"help", "--help", "-h"} & set(args)
    rules = ["ical-time-of-writing"] if writes_calendar else []
    calls.append({"name": name, "args": list(args), "cwd": cwd, "rules": rules})


def in_dir(label):
    return f"{INPUTS}/{label}"


def help_and_argument_calls(calls):
    ex = in_dir("examples")
    now = NOWS["normal-day"]
    call(calls, "help.option", ["--help"])
    call(calls, "help.option-short", ["-h"])
    call(calls, "help.command", ["help"])
    call(calls, "help.after-options", ["--dir", ex, "--lang", "de", "--help"])
    for command in ("preview", "lookback", "ical", "simulate", "next", "last", "report", "check",
                    "help"):
        call(calls, f"help.{command}.by-help", ["help", command])
        call(calls, f"help.{command}.by-option", [command, "--help"])
    call(calls, "help.report.short-option", ["report", "-h"])
    call(calls, "help.option-after-operand", ["preview", "30", "--help"])

    errors = {
        "no-arguments": [],
        "no-command": ["--dir", ex, "--now", now],
        "unknown-command": ["--dir", ex, "remind"],
        "unknown-command-case": ["--dir", ex, "Preview"],
        "unknown-option": ["--verbose", "preview"],
        "unknown-option-of-command": ["--dir", ex, "preview", "--verbose"],
        "help-unknown-topic": ["help", "remind"],
        "help-two-topics": ["help", "preview", "ical"],
        "dir-without-value": ["--dir"],
        "lang-without-value": ["--dir", ex, "--lang"],
        "now-without-value": ["--dir", ex, "--now"],
        "file-without-value": ["--dir", ex, "--now", now, "preview", "--file"],
        "lang-unknown": ["--dir", ex, "--lang", "fr", "preview"],
        "lang-upper-case": ["--dir", ex, "--lang", "EN", "preview"],
        "now-date-only": ["--dir", ex, "--now", "09.12.2026", "preview"],
        "now-no-such-day": ["--dir", ex, "--now", "31.02.2026 10:00:00", "preview"],
        "now-29-feb-common-year": ["--dir", ex, "--now", "29.02.2027 10:00:00", "preview"],
        "now-hour-24": ["--dir", ex, "--now", "09.12.2026 24:00:00", "preview"],
        "now-one-digit-day": ["--dir", ex, "--now", "9.12.2026 08:30:00", "preview"],
        "now-iso-form": ["--dir", ex, "--now", "2026-12-09 08:30:00", "preview"],
        "now-trailing-blank": ["--dir", ex, "--now", "09.12.2026 08:30:00 ", "preview"],
        "days-too-many": ["--dir", ex, "--now", now, "preview", "1001"],
        "days-five-digits": ["--dir", ex, "--now", now, "preview", "00030"],
        "days-negative": ["--dir", ex, "--now", now, "preview", "-1"],
        "days-word": ["--dir", ex, "--now", now, "lookback", "ten"],
        "days-decimal": ["--dir", ex, "--now", now, "ical", "7.5"],
        "days-empty": ["--dir", ex, "--now", now, "preview", ""],
        "days-twice": ["--dir", ex, "--now", now, "preview", "1", "2"],
        "alarms-for-preview": ["--dir", ex, "--now", now, "preview", "--alarms"],
        "file-for-report": ["--dir", ex, "--now", now, "report", "complete", "--file", "x.csv"],
        "simulate-no-date": ["--dir", ex, "--now", now, "simulate"],
        "simulate-two-dates": ["--dir", ex, "--now", now, "simulate", "01.01.2027",
                               "02.01.2027"],
        "next-no-key": ["--dir", ex, "--now", now, "next"],
        "last-two-keys": ["--dir", ex, "--now", now, "last", "a", "b"],
        "report-no-dictionary": ["--dir", ex, "--now", now, "report"],
        "report-unknown-dictionary": ["--dir", ex, "--now", now, "report", "all"],
        "report-two-dictionaries": ["--dir", ex, "--now", now, "report", "complete", "today"],
        "check-with-argument": ["--dir", ex, "--now", now, "check", "now"],
        "option-after-command": ["--dir", ex, "preview", "--now", now],
    }
    for name, args in errors.items():
        call(calls, f"error.{name}", args)

    # A directory that is not there, or is a file; an empty one reads as a directory without
    # event files.
    for command in (["preview"], ["check"], ["report", "today"], ["next", "[x]"],
                    ["simulate", "01.01.2027"], ["ical"]):
        call(calls, f"error.no-directory.{command[0]}",
             ["--dir", in_dir("nowhere"), "--now", now, *command])
    call(calls, "error.directory-is-a-file",
         ["--dir", in_dir("examples/_IniFile/IniFile.csv"), "--now", now, "preview"])
    for command in (["preview"], ["check"], ["report", "complete"], ["ical", "--alarms"]):
        call(calls, f"empty-directory.{command[0]}",
             ["--dir", in_dir("empty"), "--now", now, *command])


EXAMPLE_KEYS = {
    "dentist": "[06.11.2026-10:09:27-963303772-775740099]",
    "mother": "[01.03.2018-09:00:00-100000001-200000001]",
    "rent": "[02.01.2026-18:00:01-300000002-400000002]",
    "old-duty": "[02.01.2026-18:00:04-300000005-400000005]",
}


def example_calls(calls):
    ex = in_dir("examples")
    for now_name, now in NOWS.items():
        for lang in LANGS:
            base = ["--dir", ex, "--lang", lang, "--now", now]
            prefix = f"examples.{now_name}.{lang}"
            call(calls, f"{prefix}.preview-30", [*base, "preview", "30"])
            call(calls, f"{prefix}.lookback-30", [*base, "lookback", "30"])
            call(calls, f"{prefix}.report-complete", [*base, "report", "complete"])
            call(calls, f"{prefix}.report-today", [*base, "report", "today"])
            call(calls, f"{prefix}.simulate-03.02.2027", [*base, "simulate", "03.02.2027"])
            call(calls, f"{prefix}.next-dentist", [*base, "next", EXAMPLE_KEYS["dentist"]])
            call(calls, f"{prefix}.last-mother", [*base, "last", EXAMPLE_KEYS["mother"]])
            call(calls, f"{prefix}.next-rent", [*base, "next", EXAMPLE_KEYS["rent"]])
            call(calls, f"{prefix}.check", [*base, "check"])
            call(calls, f"{prefix}.ical-60-alarms", [*base, "ical", "60", "--alarms"])

    now = NOWS["normal-day"]
    base = ["--dir", ex, "--now", now]
    dentist = EXAMPLE_KEYS["dentist"]
    more = {
        # No --lang and no settings file: the language the window starts with.
        "preview-default-days": ["preview"],
        "preview-0": ["preview", "0"],
        "preview-1000": ["preview", "1000"],
        "lookback-0": ["lookback", "0"],
        "lookback-1000": ["lookback", "1000"],
        "preview-file-name": ["preview", "--file", "Birthdays.csv"],
        "preview-file-tail-equals": ["preview", "--file=_PeriodicEvents/Duties.csv", "60"],
        "preview-file-tail-backslashes": ["preview", "90", "--file",
                                          ".\\_SingleEvents\\Appointments.csv"],
        "preview-file-name-case": ["preview", "--file", "birthdays.CSV"],
        "preview-file-full-path": ["preview", "--file",
                                   INPUTS_WINE + "\\examples\\_SingleEvents\\Appointments.csv"],
        "preview-file-unknown": ["preview", "--file", "Holidays.csv"],
        "lookback-file": ["lookback", "400", "--file", "Duties.csv"],
        "ical-default": ["ical"],
        "ical-0": ["ical", "0"],
        "ical-1000-alarms": ["ical", "1000", "--alarms"],
        "ical-file-alarms": ["ical", "--alarms", "--file", "Appointments.csv"],
        "ical-file-unknown": ["ical", "--file", "Holidays.csv"],
        "ical-alarms-twice": ["ical", "--alarms", "--alarms", "5"],
        "next-without-brackets": ["next", dentist.strip("[]")],
        "next-whole-reminder-line": [
            "next", "Event: Dentist Check-up at Dr. Weber [Input Date: 15.01.2027] "
            "[Trigger Date: 15.01.2027 10:30:00] [Line: 2] [Key: " + dentist + "]"],
        "next-unknown-key": ["next", "[01.01.2000-00:00:00-000000000-000000000]"],
        "next-switched-off-line": ["next", EXAMPLE_KEYS["old-duty"]],
        "last-single-event-ahead": ["last", dentist],
        "next-leap-day-birthday": ["next", "[01.03.2018-09:00:02-100000003-200000003]"],
        "simulate-no-such-day": ["simulate", "31.02.2027"],
        "simulate-one-digit-day": ["simulate", "3.2.2027"],
        "simulate-leap-day": ["simulate", "29.02.2028"],
        "simulate-new-year": ["simulate", "01.01.2027"],
        "simulate-past": ["simulate", "22.06.1957"],
        "simulate-blanks": ["simulate", " 14.12.2026 "],
        "de.simulate-no-such-day": ["--lang", "de", "simulate", "31.02.2027"],
        "de.next-unknown-key": ["--lang", "de", "next", "[nothing]"],
        "de.last-single-event-ahead": ["--lang", "de", "last", dentist],
    }
    for name, args in more.items():
        if args[0] == "--lang":
            call(calls, f"examples.normal-day.{name}",
                 ["--dir", ex, args[0], args[1], "--now", now, *args[2:]])
        else:
            call(calls, f"examples.normal-day.{name}", [*base, *args])

    # The options in another order and in their NAME=VALUE form; the current directory as the
    # program directory.
    call(calls, "examples.options-reordered",
         ["--now", now, "--lang", "de", "--dir", ex, "preview", "14"])
    call(calls, "examples.options-with-equals",
         [f"--dir={ex}", "--lang=de", f"--now={now}", "lookback", "14"])
    call(calls, "examples.options-repeated",
         ["--dir", in_dir("nowhere"), "--lang", "de", "--dir", ex, "--lang", "en", "--now",
          "01.01.2026 00:00:00", "--now", now, "preview", "3"])
    call(calls, "examples.current-directory", ["--now", now, "preview", "7"], cwd=ex)
    call(calls, "examples.current-directory.check", ["--now", now, "check"], cwd=ex)
    call(calls, "examples.dir-trailing-slash", ["--dir", ex + "/", "--now", now, "preview", "2"])

    # The language of the settings file, and --lang over it.
    ger = in_dir("examples-german-settings")
    for now_name in ("normal-day", "year-end"):
        base = ["--dir", ger, "--now", NOWS[now_name]]
        prefix = f"examples-german-settings.{now_name}"
        call(calls, f"{prefix}.preview-settings-days", [*base, "preview"])
        call(calls, f"{prefix}.lookback-settings-days", [*base, "lookback"])
        call(calls, f"{prefix}.report-today", [*base, "report", "today"])
        call(calls, f"{prefix}.en.report-today", ["--lang", "en", *base, "report", "today"])
        call(calls, f"{prefix}.check", [*base, "check"])
        call(calls, f"{prefix}.ical-default", [*base, "ical"])
        call(calls, f"{prefix}.next-unknown-key", [*base, "next", "[nothing]"])


def generated_calls(calls, keys):
    for size in GENERATED_SIZES:
        label = f"generated-{size}"
        key = keys[label]
        now_names = NOWS if size == GENERATED_SIZES[0] else ("normal-day",)
        for now_name in now_names:
            for lang in (LANGS if size == GENERATED_SIZES[0] else ("en",)):
                base = ["--dir", in_dir(label), "--lang", lang, "--now", NOWS[now_name]]
                prefix = f"{label}.{now_name}.{lang}"
                call(calls, f"{prefix}.preview-default-days", [*base, "preview"])
                call(calls, f"{prefix}.lookback-11", [*base, "lookback", "11"])
                call(calls, f"{prefix}.report-today", [*base, "report", "today"])
                call(calls, f"{prefix}.simulate-24.12.2026", [*base, "simulate", "24.12.2026"])
                call(calls, f"{prefix}.check", [*base, "check"])
                call(calls, f"{prefix}.ical-30-alarms", [*base, "ical", "30", "--alarms"])
                call(calls, f"{prefix}.next", [*base, "next", key])
                call(calls, f"{prefix}.last", [*base, "last", key])
                if size == GENERATED_SIZES[0]:
                    call(calls, f"{prefix}.report-complete", [*base, "report", "complete"])
                    call(calls, f"{prefix}.preview-file", [*base, "preview", "60", "--file",
                                                          "_SingleEvents/Events03.csv"])
                    call(calls, f"{prefix}.preview-file-ambiguous",
                         [*base, "preview", "--file", "Events03.csv"])
        base = ["--dir", in_dir(label), "--now", NOWS["normal-day"]]
        call(calls, f"{label}.normal-day.ical-default", [*base, "ical"])
        days = "365" if size == GENERATED_SIZES[0] else "60"
        call(calls, f"{label}.normal-day.preview-{days}", [*base, "preview", days])


# Reminder keys of the hand-made directory, in the form the workbook gives them.
def akey(n):
    return f"[01.12.2026-10:00:{n:02d}-5000000{n:02d}-6000000{n:02d}]"


AWKWARD_KEYS = {
    "default-line": akey(1), "daily-gym": akey(2), "rent": akey(3), "doctor": akey(31),
    "dentist-passed": akey(32), "long-gone": akey(35), "far-future": akey(36),
    "switched-off": akey(11), "duplicate-inside": akey(18), "network": akey(41),
}


def awkward_calls(calls):
    aw = in_dir("awkward")
    for now_name, now in NOWS.items():
        for lang in LANGS:
            base = ["--dir", aw, "--lang", lang, "--now", now]
            prefix = f"awkward.{now_name}.{lang}"
            day = now.split()[0]
            call(calls, f"{prefix}.preview-14", [*base, "preview", "14"])
            call(calls, f"{prefix}.lookback-14", [*base, "lookback", "14"])
            call(calls, f"{prefix}.report-complete", [*base, "report", "complete"])
            call(calls, f"{prefix}.report-today", [*base, "report", "today"])
            call(calls, f"{prefix}.check", [*base, "check"])
            call(calls, f"{prefix}.simulate-today", [*base, "simulate", day])
            call(calls, f"{prefix}.ical-30-alarms", [*base, "ical", "30", "--alarms"])
            call(calls, f"{prefix}.next-daily", [*base, "next", AWKWARD_KEYS["daily-gym"]])
            call(calls, f"{prefix}.last-rent", [*base, "last", AWKWARD_KEYS["rent"]])
            call(calls, f"{prefix}.next-duplicate-inside",
                 [*base, "next", AWKWARD_KEYS["duplicate-inside"]])

    base = ["--dir", aw, "--now", NOWS["normal-day"]]
    more = {
        "preview-settings-days": ["preview"],
        "ical-default": ["ical"],
        "preview-file-ambiguous": ["preview", "--file", "Duties.csv"],
        "preview-file-single": ["preview", "30", "--file", "_SingleEvents/Duties.csv"],
        "preview-file-network": ["preview", "30", "--file", "Shared.csv"],
        "preview-file-upper-case-extension": ["preview", "--file", "Upper.CSV"],
        "ical-file-ambiguous": ["ical", "--file", "Duties.csv"],
        "next-default-line": ["next", AWKWARD_KEYS["default-line"]],
        "next-doctor": ["next", AWKWARD_KEYS["doctor"]],
        "last-dentist-passed": ["last", AWKWARD_KEYS["dentist-passed"]],
        "next-key-replaced-by-network": ["next", AWKWARD_KEYS["long-gone"]],
        "next-network": ["next", AWKWARD_KEYS["network"]],
        "next-far-future": ["next", AWKWARD_KEYS["far-future"]],
        "last-far-future": ["last", AWKWARD_KEYS["far-future"]],
        "next-switched-off": ["next", AWKWARD_KEYS["switched-off"]],
        "next-odd-key": ["next", "[odd key]"],
        "next-odd-key-without-brackets": ["next", "odd key"],
        "next-key-with-separator": ["next", "[bad<@@@>key]"],
        "next-empty-key": ["next", ""],
        "next-brackets-only": ["next", "[]"],
        "simulate-leap-day": ["simulate", "29.02.2028"],
        "simulate-month-end": ["simulate", "31.03.2027"],
        "simulate-not-a-date": ["simulate", "aa.bb.cccc"],
    }
    for name, args in more.items():
        call(calls, f"awkward.normal-day.{name}", [*base, *args])

    for variant in ("awkward-no-ini", "awkward-ini-unreadable", "awkward-network-away",
                    "awkward-settings-unusual"):
        for lang in LANGS:
            base = ["--dir", in_dir(variant), "--lang", lang, "--now", NOWS["normal-day"]]
            prefix = f"{variant}.normal-day.{lang}"
            call(calls, f"{prefix}.preview-14", [*base, "preview", "14"])
            call(calls, f"{prefix}.report-today", [*base, "report", "today"])
            call(calls, f"{prefix}.check", [*base, "check"])
            call(calls, f"{prefix}.next-daily", [*base, "next", AWKWARD_KEYS["daily-gym"]])
        call(calls, f"{variant}.normal-day.simulate-no-such-day",
             ["--dir", in_dir(variant), "--now", NOWS["normal-day"], "simulate", "30.02.2027"])
        call(calls, f"{variant}.normal-day.ical-7",
             ["--dir", in_dir(variant), "--now", NOWS["normal-day"], "ical", "7"])


def all_calls(keys):
    calls = []
    help_and_argument_calls(calls)
    example_calls(calls)
    generated_calls(calls, keys)
    awkward_calls(calls)
    return calls


# --- The inputs ----------------------------------------------------------------------------------

def write_lines(path, lines, final_line_end=True, encoding="latin-1"):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = "\r\n".join(lines) + ("\r\n" if final_line_end else "")
    path.write_bytes(text.encode(encoding))


def program_seconds(day, month, year, hour=0, minute=0, second=0):
    """A moment as the emitted reminders log holds it: seconds since 31.12.1900 00:00."""
    days = (date(year, month, day) - date(1900, 12, 31)).days
    return f"{days * 86400 + hour * 3600 + minute * 60 + second}.00"


def matrix(*bits):
    value = sum(1 << bit for bit in bits)
    digits = f"{value:032b}"
    return " ".join(digits[i:i + 4] for i in range(0, 32, 4))


def wine_path(path):
    return "Z:" + str(path).replace("/", "\\")


def make_awkward_directory(root, network):
    """A program directory of lines a user's files come to hold: default lines, lines switched
    off, keys used twice in a file and across files, interval columns the window refuses, bad
    dates, over-long lines, a last line without its line end, and an emitted reminders log with
    reminders already given on the normal day."""
    write_lines(root / "_Settings/Settings.txt",
                ["Language = English", "StartPosition = 10 20", "PreviewLookbackDays = 5"])
    write_lines(root / "_IniFile/IniFile.csv", [
        "Value;Key;Meaning",
        "9999;[ExecutionLoop];more than the window allows",
        "48;[RemindHours];hours a missed reminder is still shown",
        "2;[WindowSize];normal",
        f"{wine_path(network)};[NetworkPathDateFiles];the shared files",
        "a line the window does not know",
    ])
    k = akey
    write_lines(root / "_PeriodicEvents/Duties.csv", [
        HEADER,
        "Default = Duty;;;0,375;60;2;7;;2",
        f";Water the plants;02.12.2026;;;;;{k(1)};3",
        f"Gym;Daily workout;01.12.2026;0,416666666666667;30;1;1;{k(2)};4",
        f"Rent;Pay the rent;31.01.2026;0,5;0;0;30mmd-1;{k(3)};5",
        f"Rent;Pay the rent;31.01.2026;0,5;0;0;#30mmd-1;{k(3)};6",
        f"Month;Moves on after a short month;31.01.2026;0,5;0;0;30;{k(4)};7",
        f"Review;Last Friday of the month;27.11.2026;0,625;15;1;30mwd-1;{k(5)};8",
        f"Fifth;Fifth Monday or the last;30.11.2026;0,375;0;0;30mwd5;{k(6)};9",
        f"Walk;;10.12.2026;0,5;0;0;every week;{k(7)};10",
        f"Capital;;10.12.2026;0,5;0;0;30MWD2;{k(8)};11",
        f"Never;;01.12.2026;0,5;0;0; mwd1;{k(9)};12",
        f"February;;31.02.2026;0,5;0;0;30;{k(10)};13",
        f"Off;Switched off;01.12.2026;0,5;0;0;-1;{k(11)};14",
        f"Early;Too long before;01.12.2026;0,5;2000;1;1;{k(12)};15",
        f"Anna;turns %diff on %dat at %tim;29.02.1992;0,375;1440;2;365;{k(13)};16",
        f"Year end;New Year's Eve party;31.12.2020;0,833333333333333;120;2;365;{k(14)};17",
        f"Time typo;Read as ten days;05.12.2026;10:30;0;0;7;{k(15)};18",
        f"Point;A point as the decimal sign;06.12.2026;0.75;0;0;14abs;{k(16)};19",
        f"No date;;;0,5;0;0;7;{k(17)};20",
        f"Twice;First of two lines with one key;03.12.2026;0,25;0;0;7;{k(18)};21",
        f"Twice;Second of two lines with one key;04.12.2026;0,25;0;0;7;{k(18)};22",
        "Short;only two columns",
        ";;;;;;;;",
        "",
        "Umlauts;M\u00fcller, Stra\u00dfe, Gr\u00f6\u00dfe, \u00bd and \x80 5;15.12.2026;0,5;0;0;"
        f"30;{k(19)};26",
        f"Long;{'x' * 1200};01.12.2026;0,5;0;0;7;{k(20)};27",
        "Separator;;01.12.2026;0,5;0;0;365;[bad<@@@>key];28",
        "No key;Has no reminder key;01.12.2026;0,5;0;0;7;;29",
        "Odd key;;08.12.2026;0,5;0;0;7;[odd key];30",
        "Defaults for the quarter;;;0,5;0;0;90;;31",
        f"=;Quarterly report;15.01.2026;;;;;{k(21)};32",
        f"Zero;Interval 0abs;01.12.2026;0,5;0;0;0abs;{k(22)};33",
        f"Blanks; Interval with blanks ;01.12.2026; 0,5 ; 0 ; 0 ;  7  ;{k(23)};34",
        f"Ten repeats;More than the day holds;09.12.2026;0,5;1;30;7;{k(24)};35",
        f"Last line;Without its line end;20.12.2026;0,5;0;0;7;{k(25)};36",
    ], final_line_end=False)
    write_lines(root / "_SingleEvents/Appointments.csv", [
        HEADER,
        f"Doctor;Check-up at two;09.12.2026;0,583333333333333;120;2;;{k(31)};2",
        f"Dentist;This morning;09.12.2026;0,3125;60;1;0;{k(32)};3",
        f"Rent;Same key as in Duties.csv;05.12.2026;0,5;0;0;;{k(3)};4",
        f"Party;Year-end party;31.12.2026;0,833333333333333;60;2;;{k(33)};5",
        "Default = Call;;;0,5;0;0;0;;6",
        f";Call the bank;28.02.2027;;;;;{k(34)};7",
        f"Past;Long gone;01.01.2020;0,5;0;0;;{k(35)};8",
        f"Far;Far ahead;01.01.2999;0,5;0;0;;{k(36)};9",
        f"Commented;A copy switched off;09.12.2026;0,583333333333333;120;2;#;{k(31)};10",
    ])
    write_lines(root / "_SingleEvents/Duties.csv", [
        HEADER, f"Single duty;Same file name as a periodic file;10.12.2026;0,5;0;0;;{k(37)};2"])
    write_lines(root / "_SingleEvents/HeaderOnly.csv", [HEADER])
    (root / "_SingleEvents/Empty.csv").write_bytes(b"")
    write_lines(root / "_SingleEvents/Upper.CSV", [
        HEADER, f"Upper;Not an event file;10.12.2026;0,5;0;0;;{k(38)};2"])
    write_lines(root / "_SingleEvents/notes.txt", ["not an event file"])
    (root / "_SingleEvents/Folder.csv").mkdir()
    write_lines(root / "_SingleEvents/Utf8.csv", [
        HEADER, f"UTF-8;Gr\u00fc\u00dfe written as UTF-8;11.12.2026;0,5;0;0;;{k(39)};2"],
        encoding="utf-8")
    write_lines(network / "Shared.csv", [
        HEADER,
        f"Team;Shared line;11.12.2026;0,375;30;1;7;{k(41)};2",
        f"Past again;Replaces the key of Appointments.csv;10.12.2026;0,5;0;0;;{k(35)};3",
    ])
    write_lines(network / "Duties.csv", [
        HEADER, f"Network duty;A third Duties.csv;12.12.2026;0,5;0;0;;{k(42)};2"])

    # Reminders already given on the normal day: the daily line's reminder before 10:00, the
    # doctor's first reminder before 14:00 and the dentist's at 07:30; besides, a record of a
    # past occurrence, one of a key no line has, one written before the event time was
    # recorded, and a line the log cannot read.
    s = EMITTED_SEPARATOR
    write_lines(root / "_EmittedReminders/EmittedReminders.txt", [
        f"{k(2)}{s}{matrix(31)}{s}{program_seconds(9, 12, 2026, 9, 30)}{s}"
        f"{program_seconds(9, 12, 2026, 10)}{s} Gym",
        f"{k(31)}{s}{matrix(31)}{s}{program_seconds(9, 12, 2026, 8)}{s}"
        f"{program_seconds(9, 12, 2026, 14)}{s} Doctor",
        f"{k(32)}{s}{matrix(31, 30)}{s}{program_seconds(9, 12, 2026, 7, 30)}{s}"
        f"{program_seconds(9, 12, 2026, 7, 30)}{s} Dentist",
        f"{k(1)}{s}{matrix(31)}{s}{program_seconds(2, 12, 2026, 8)}{s}"
        f"{program_seconds(2, 12, 2026, 9)}{s} last week",
        f"[01.01.2000-00:00:00-000000000-000000000]{s}{matrix(0)}{s}100.00{s}200.00{s} gone",
        f"{k(23)}{s}{matrix(0)}{s}{program_seconds(8, 12, 2026, 12)}{s} without event time",
        "a line without the separator",
    ])


def make_inputs(inputs):
    inputs.mkdir(parents=True)
    shutil.copytree(ROOT / "examples", inputs / "examples")
    shutil.copytree(ROOT / "examples", inputs / "examples-german-settings")
    write_lines(inputs / "examples-german-settings/_Settings/Settings.txt",
                ["Language = German", "PreviewLookbackDays = 3"])
    (inputs / "empty").mkdir()

    keys = {}
    for size in GENERATED_SIZES:
        label = f"generated-{size}"
        subprocess.run([sys.executable, str(ROOT / "bench/make_program_directory.py"), str(size),
                        str(inputs / label)], check=True)
        first = (inputs / label / "_PeriodicEvents/Events00.csv").read_bytes().decode("latin-1")
        keys[label] = first.split("\r\n")[1].split(";")[7]

    make_awkward_directory(inputs / "awkward", inputs / "awkward-network")
    shutil.copytree(inputs / "awkward", inputs / "awkward-no-ini")
    shutil.rmtree(inputs / "awkward-no-ini/_IniFile")
    # A directory in place of the file: it is there but cannot be read, also for root.
    shutil.copytree(inputs / "awkward", inputs / "awkward-ini-unreadable")
    ini = inputs / "awkward-ini-unreadable/_IniFile/IniFile.csv"
    ini.unlink()
    ini.mkdir()
    shutil.copytree(inputs / "awkward", inputs / "awkward-network-away")
    write_lines(inputs / "awkward-network-away/_IniFile/IniFile.csv", [
        "Value;Key;Meaning",
        f"{wine_path(inputs / 'network-not-there')};[NetworkPathDateFiles];away",
    ])
    shutil.copytree(inputs / "awkward", inputs / "awkward-settings-unusual")
    (inputs / "awkward-settings-unusual/_Settings/Settings.txt").write_bytes(
        "\ufeffLanguage = Klingon\r\nlanguage = German\r\nPreviewLookbackDays = 5000\r\n"
        .encode("utf-16-le"))
    return keys


def fingerprint(inputs):
    """A hash of every file and folder under `inputs`: names, kinds and bytes."""
    digest = hashlib.sha256()
    for path in sorted(inputs.rglob("*")):
        digest.update(str(path.relative_to(inputs)).encode() + b"\0")
        if path.is_dir():
            digest.update(b"dir\0")
        else:
            digest.update(hashlib.sha256(path.read_bytes()).digest())
    return digest.hexdigest()


# --- Running -------------------------------------------------------------------------------------

def expand(text, inputs):
    return text.replace(INPUTS_WINE, wine_path(inputs)).replace(INPUTS, str(inputs))


def run_call(binary, entry, inputs):
    args = [expand(a, inputs) for a in entry["args"]]
    cwd = expand(entry["cwd"], inputs) if entry["cwd"] else str(inputs)
    # No clock-dependent call is made (every such call gives --now); the fixed environment
    # keeps the system's texts (strerror) in one language.
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C", "TZ": "UTC"}
    try:
        result = subprocess.run([str(binary), *args], cwd=cwd, env=env, capture_output=True,
                                stdin=subprocess.DEVNULL, timeout=TIMEOUT_SECONDS)
        stdout, stderr = result.stdout, result.stderr
        status = str(result.returncode)
        if result.returncode < 0:
            status = f"killed by {signal.Signals(-result.returncode).name}"
    except subprocess.TimeoutExpired as expired:
        stdout, stderr = expired.stdout or b"", expired.stderr or b""
        status = f"timed out after {TIMEOUT_SECONDS} s"
    for rule in entry["rules"]:
        stdout = RULES[rule](stdout)
    return {"stdout": stdout, "stderr": stderr, "status": (status + "\n").encode()}


def output_path(outputs, entry, stream):
    return outputs / f"{entry['name']}.{stream}"


def lines_of(data):
    """The lines with their line ends, so that a changed line end is a difference too."""
    pieces = data.split(b"\n")
    return [piece + b"\n" for piece in pieces[:-1]] + ([pieces[-1]] if pieces[-1] else [])


def first_difference(expected, actual):
    """(line number, expected line, actual line) of the first line that differs; None for a
    line past the end."""
    old, new = lines_of(expected), lines_of(actual)
    for number in range(max(len(old), len(new))):
        a = old[number] if number < len(old) else None
        b = new[number] if number < len(new) else None
        if a != b:
            return number + 1, a, b
    return None


def first_differing_column(old, new):
    if old is None or new is None:
        return 0
    column = 0
    while column < min(len(old), len(new)) and old[column] == new[column]:
        column += 1
    return column


def describe_line(line, column):
    """The line as Python shows bytes, from a little before `column` and at most 200 long."""
    if line is None:
        return "(end of output)"
    start = max(0, column - 60)
    text = ("..." if start else "") + repr(line[start:])[2:-1]
    return text if len(text) <= 200 else text[:200] + "..."


def record(directory, binary):
    if directory.exists() and any(directory.iterdir()):
        if not (directory / MANIFEST).is_file():
            print(f"{directory} is not empty and holds no {MANIFEST}: choose another directory",
                  file=sys.stderr)
            return 2
        shutil.rmtree(directory)
    inputs, outputs = directory / "inputs", directory / "outputs"
    keys = make_inputs(inputs)
    outputs.mkdir(parents=True)
    calls = all_calls(keys)
    before = fingerprint(inputs)
    started = time.monotonic()
    unusual = []
    for entry in calls:
        result = run_call(binary, entry, inputs)
        for stream, data in result.items():
            output_path(outputs, entry, stream).write_bytes(data)
        status = result["status"].decode().strip()
        if not status.isdigit():
            unusual.append(f"{entry['name']}: exit status {status}")
    manifest = {
        "format": FORMAT,
        "directory": str(directory),
        "binary": str(binary),
        "recorded": datetime.now().isoformat(timespec="seconds"),
        "inputs_fingerprint": before,
        "rules": {"ical-time-of-writing": "DTSTAMP:YYYYMMDDThhmmssZ -> DTSTAMP:<time of writing>"},
        "calls": calls,
    }
    (directory / MANIFEST).write_text(json.dumps(manifest, indent=1) + "\n")
    print(f"recorded {len(calls)} calls of {binary} in {time.monotonic() - started:.1f} s "
          f"into {directory}")
    if fingerprint(inputs) != before:
        unusual.append("the program changed files under inputs/")
    for line in unusual:
        print(f"note: {line}")
    return 0


def compare(directory, binary):
    manifest_path = directory / MANIFEST
    if not manifest_path.is_file():
        print(f"{manifest_path} is missing: record first", file=sys.stderr)
        return 2
    manifest = json.loads(manifest_path.read_text())
    if manifest.get("format") != FORMAT:
        print(f"{manifest_path} is of another format: record again", file=sys.stderr)
        return 2
    if manifest["directory"] != str(directory):
        print(f"the outputs were recorded in {manifest['directory']} and name that path; "
              f"compare there or record again", file=sys.stderr)
        return 2
    inputs, outputs = directory / "inputs", directory / "outputs"
    if fingerprint(inputs) != manifest["inputs_fingerprint"]:
        print(f"{inputs} changed since the recording: record again", file=sys.stderr)
        return 2

    started = time.monotonic()
    differing = 0
    for entry in manifest["calls"]:
        result = run_call(binary, entry, inputs)
        reports = []
        for stream in ("status", "stdout", "stderr"):
            path = output_path(outputs, entry, stream)
            expected = path.read_bytes() if path.is_file() else None
            if expected is None:
                reports.append(f"  {stream}: not recorded")
                continue
            if expected == result[stream]:
                continue
            if stream == "status":
                reports.append(f"  exit status: was {expected.decode().strip()}, "
                               f"now {result[stream].decode().strip()}")
                continue
            number, old, new = first_difference(expected, result[stream])
            column = first_differing_column(old, new)
            reports.append(f"  {stream}: first difference in line {number}, column {column + 1} "
                           f"({len(expected)} bytes before, {len(result[stream])} now)\n"
                           f"    was: {describe_line(old, column)}\n"
                           f"    now: {describe_line(new, column)}")
        if reports:
            differing += 1
            args = [expand(a, inputs) for a in entry["args"]]
            cwd = f" (in {expand(entry['cwd'], inputs)})" if entry["cwd"] else ""
            print(f"{entry['name']}: {shlex.join([str(binary), *args])}{cwd}")
            print("\n".join(reports))
    total = len(manifest["calls"])
    print(f"{total - differing} of {total} calls equal, {differing} differ "
          f"({binary}, {time.monotonic() - started:.1f} s)")
    # The program only reads: a change under inputs/ is a difference of its own.
    inputs_changed = fingerprint(inputs) != manifest["inputs_fingerprint"]
    if inputs_changed:
        print(f"the program changed files under {inputs}")
    return 1 if differing or inputs_changed else 0


def main(argv):
    parser = argparse.ArgumentParser(
        description="Records the command-line program's outputs for a fixed list of calls, or "
                    "compares a program's outputs with a recording, byte for byte.")
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--record", metavar="DIR", type=Path)
    mode.add_argument("--compare", metavar="DIR", type=Path)
    parser.add_argument("binary", metavar="BINARY", type=Path)
    options = parser.parse_args(argv)
    binary = options.binary.resolve()
    if not binary.is_file() or not os.access(binary, os.X_OK):
        parser.error(f"{options.binary} is not an executable file")
    if options.record:
        return record(options.record.resolve(), binary)
    return compare(options.compare.resolve(), binary)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
