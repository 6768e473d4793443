"""The Windows setup made by scripts/package: installed silently for one user in a fresh prefix,
Tindlow started from its Start menu link as the shell would start it, installed again over
itself, and uninstalled, with a look at what each step leaves behind."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from tindlow_e2e import ROOT, TITLE_PREFIX, VERSION, Session, exe_path, windows_path

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tindlow"
SETTINGS_KEY = r"HKCU\Software\Tindlow"
EXAMPLES = ROOT / "examples"
# A moment at which no example event reminds: a reminder box would hold the close below.
QUIET = "2026-03-10 03:00:00"


def make_setup(work):
    env = dict(os.environ, TINDLOW_WIN_BUILD_DIR=str(exe_path().parent))
    made = subprocess.run([str(ROOT / "scripts/package"), "--no-build", "--out", str(work)],
                          env=env, check=True, capture_output=True, text=True).stdout.split()
    return Path(next(p for p in made if p.endswith("-setup.exe")))


class SetupTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="tindlow-setup-"))
        self.setup_exe = make_setup(self.work)

    def tearDown(self):
        subprocess.run(["rm", "-rf", str(self.work)], check=False)

    # --- the prefix ---

    def user_dir(self, s):
        users = [p for p in (s.prefix / "drive_c" / "users").iterdir()
                 if p.is_dir() and p.name != "Public"]
        self.assertEqual(len(users), 1, users)
        return users[0]

    def startup_folder(self, s):
        """The user's Startup folder (Wine spells it StartUp, Windows Startup)."""
        programs = self.user_dir(s) / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
        found = [p for p in programs.iterdir() if p.name.lower() == "startup"]
        self.assertEqual(len(found), 1, list(programs.iterdir()))
        return found[0]

    def drive_c_path(self, s, path):
        """The Windows spelling of a path inside the prefix's drive C."""
        return "C:\\" + str(path.relative_to(s.prefix / "drive_c")).replace("/", "\\")

    def wine(self, s, *args, timeout=180):
        env = s.env()
        # No menu entries of the Linux desktop for the shell links the setup makes.
        env["WINEDLLOVERRIDES"] = "mscoree,mshtml,winemenubuilder.exe="
        with tempfile.TemporaryFile() as out:
            result = subprocess.run([s.wine, *map(str, args)], env=env,
                                    stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.STDOUT, timeout=timeout)
            out.seek(0)
            return result.returncode, out.read().decode("utf-8", "replace")

    def registry(self, s, key):
        """The values of a registry key as {name: data}, or None when the key is missing."""
        code, out = self.wine(s, "reg", "query", key)
        if code != 0:
            return None
        values = {}
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2] if len(parts) == 3 else ""
        return values

    def install(self, s, *options):
        code, out = self.wine(s, self.setup_exe, "/S", *options)
        self.assertEqual(code, 0, out)

    def test_install_start_reinstall_uninstall(self):
        with Session(self) as s:
            user = self.user_dir(s)
            programs = user / "AppData/Local/Programs/Tindlow"
            menu = user / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
            start_link, logon_link = menu / "Tindlow.lnk", self.startup_folder(s) / "Tindlow.lnk"
            program_dir = s.program_dir

            # First install: the programs, both links, the examples, the Apps entry.
            self.install(s, f"/PROGRAMDIR={windows_path(program_dir)}", "/LOGON=1")
            for name in ("Tindlow.exe", "tindlow-cli.exe", "Uninstall.exe"):
                self.assertTrue((programs / name).is_file(), name)
            self.assertEqual((programs / "Tindlow.exe").read_bytes(), exe_path().read_bytes())
            for example in sorted(p for p in EXAMPLES.rglob("*") if p.is_file()):
                rel = example.relative_to(EXAMPLES)
                self.assertEqual(s.path(rel.as_posix()).read_bytes(), example.read_bytes(), rel)
            apps = self.registry(s, UNINSTALL_KEY)
            self.assertIsNotNone(apps)
            self.assertEqual(apps["DisplayName"], "Tindlow")
            self.assertEqual(apps["DisplayVersion"], VERSION)
            self.assertIn("Uninstall.exe", apps["UninstallString"])
            for exe, description in (("Tindlow.exe", "reminder program"),
                                     ("tindlow-cli.exe", "command line")):
                name, version, text = s.lines("version", windows_path(programs / exe))
                self.assertEqual((name, version), ("Tindlow", VERSION))
                self.assertIn(description, text)

            # Both links start the installed program in the program directory.
            for link in (start_link, logon_link):
                target, directory = s.lines("shortcut", windows_path(link))
                self.assertEqual(target.lower(),
                                 self.drive_c_path(s, programs / "Tindlow.exe").lower())
                self.assertEqual(directory.lower(), windows_path(program_dir).lower())

            # Started as the Start menu link says: the examples are read, nothing goes wrong.
            s.exe = programs / "Tindlow.exe"
            program = s.start(at=QUIET)
            s.screenshot("started-from-the-start-menu")
            self.assertEqual(program.title, f"{TITLE_PREFIX} Instance 1")
            lines = s.list_lines()
            for name in ("Appointments.csv", "Birthdays.csv", "Duties.csv"):
                self.assertTrue([l for l in lines if "Reading " in l and name in l], name)
            self.assertFalse([l for l in lines if "error has occurred" in l], lines)

            # While it runs, the uninstaller takes nothing away.
            self.wine(s, programs / "Uninstall.exe", "/S", f"_?={windows_path(programs)}")
            self.assertTrue((programs / "Tindlow.exe").is_file())
            self.assertIsNotNone(self.registry(s, UNINSTALL_KEY))
            s.close()
            s.wait_exit()

            # The user's own files: an edited event file, a deleted one.
            birthdays = s.path("_PeriodicEvents/Birthdays.csv")
            birthdays.write_bytes(birthdays.read_bytes() + b"My own line\r\n")
            mine = birthdays.read_bytes()
            s.path("_PeriodicEvents/Duties.csv").unlink()
            s.path("_Help/Help.pdf").write_bytes(b"old manual")

            # Installed again, without naming the program directory and without the log-on
            # entry: the same directory, the user's files as they are, the manual renewed.
            self.install(s, "/LOGON=0")
            self.assertEqual(birthdays.read_bytes(), mine)
            self.assertFalse(s.path("_PeriodicEvents/Duties.csv").exists())
            self.assertEqual(s.read("_Help/Help.pdf"), (EXAMPLES / "_Help/Help.pdf").read_bytes())
            self.assertTrue(start_link.is_file())
            self.assertFalse(logon_link.exists())
            self.assertEqual(self.registry(s, SETTINGS_KEY)["ProgramDirectory"].lower(),
                             windows_path(program_dir).lower())

            # Uninstalled: the programs, links and registry keys go; the program directory with
            # everything the user and Tindlow wrote stays.
            kept = s.snapshot()
            self.wine(s, programs / "Uninstall.exe", "/S")
            deadline = time.monotonic() + 60
            while programs.exists() and time.monotonic() < deadline:
                time.sleep(0.5)  # the uninstaller runs on from a copy of itself
            self.assertFalse(programs.exists(), list(programs.iterdir()) if programs.exists()
                             else None)
            self.assertFalse(start_link.exists())
            self.assertFalse(logon_link.exists())
            self.assertIsNone(self.registry(s, UNINSTALL_KEY))
            self.assertIsNone(self.registry(s, SETTINGS_KEY))
            self.assertEqual(s.snapshot(), kept)
            self.assertIn("_Settings/Settings.txt", kept)

    def test_pages_in_german_install_and_start_tindlow_in_the_chosen_directory(self):
        with Session(self, program_name="Erinnerungen") as s:
            env = s.env()
            env["WINEDLLOVERRIDES"] = "mscoree,mshtml,winemenubuilder.exe="
            env["LANG"] = env["LC_ALL"] = "de_DE.UTF-8"  # the setup speaks the user's language
            log = s._log("setup.log")
            setup = subprocess.Popen([s.wine, str(self.setup_exe),
                                      f"/PROGRAMDIR={windows_path(s.program_dir)}"],
                                     env=env, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT)
            title = f"Installation von Tindlow {VERSION}"
            s.lines("wait-window", title, 30000)
            for page in ("components", "program-directory", "finish"):
                time.sleep(1)
                s.screenshot(f"setup-{page}")
                s.driver("click", 1, title=title)  # Weiter, Installieren, Fertigstellen
            # The finish page's "Tindlow jetzt starten" is ticked: Tindlow starts in the
            # program directory.
            self.assertEqual(s.wait_window(), f"{TITLE_PREFIX} Instance 1")
            setup.wait(timeout=30)
            self.assertTrue(s.path("_Settings/Settings.txt").is_file())
            self.assertTrue(s.path("_PeriodicEvents/Birthdays.csv").is_file())
            self.assertTrue((self.startup_folder(s) / "Tindlow.lnk").is_file())


if __name__ == "__main__":
    unittest.main()
