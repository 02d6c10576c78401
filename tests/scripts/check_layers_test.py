#!/usr/bin/env python3
"""Checks that the layer check fails on an include against the layers and
passes the stated exceptions."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "layers" / "check_layers.py"

BRIDGE_HEADERS = [
    "GameApplicationBridge.h", "AppMiddleLayer.h", "MTNotificationQueue.h", "ShellCallRelay.h",
    "ShellAddressPolicy.h", "CredentialStore.h", "DeploymentSettings.h",
]


class CheckLayersTest(unittest.TestCase):
    def check(self, files):
        """Runs the check over a tree of the bridge's headers and `files`
        ({path: text}); returns its exit status and output."""
        with tempfile.TemporaryDirectory() as root:
            tree = Path(root)
            for header in BRIDGE_HEADERS:
                (tree / "src/app").mkdir(parents=True, exist_ok=True)
                (tree / "src/app" / header).write_text("#pragma once\n")
            for path, text in files.items():
                (tree / path).parent.mkdir(parents=True, exist_ok=True)
                (tree / path).write_text(text)
            run = subprocess.run([sys.executable, str(SCRIPT), "--check", "--root", root],
                                 capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_includes_of_lower_layers_and_of_the_screens_pass(self):
        status, output = self.check({
            "src/ui/KyScene.cpp": '#include "data/UserDataManager.h"\n#include "engine/base/Ref.h"\n',
            "src/lobby/HallScene.cpp": '#include "features/StoreScene.h"\n#include "table/X.h"\n',
            "src/app/GameScenes.cpp": '#include "lobby/HallScene.h"\n',
            "shell/ShellLauncher.cpp": '#include "app/GameApplication.h"\n',
        })
        self.assertEqual(status, 0, output)

    def test_an_include_against_the_layers_fails_and_is_named(self):
        cases = [
            ("engine/core/FileUtils.cpp", '#include "app/ApplicationFiles.h"\n'),
            ("src/ui/KyScene.cpp", '#include "lobby/HallScene.h"\n'),
            ("src/data/UserDataManager.cpp", '#include "app/GameApplication.h"\n'),
            ("src/util/KyUtil.cpp", '#include "game/MahjongTile.h"\n'),
            ("src/net/PomeloManager.cpp", '#include "data/UserDataManager.h"\n'),
        ]
        for path, text in cases:
            with self.subTest(path=path):
                status, output = self.check({path: text})
                self.assertEqual(status, 1, output)
                self.assertIn(f"{path}:1: includes", output)

    def test_the_stated_exceptions_pass(self):
        status, output = self.check({
            "src/net/PomeloManager.h": '#include "data/DataManager.h"\n',
            "src/game/SeatDataManager.cpp": '#include "data/RoomDataManager.h"\n'
                                            '#include "net/PomeloManager.h"\n',
            "src/data/TaskDataManager.cpp": '#include "app/GameApplicationBridge.h"\n'
                                            '#include "app/MTNotificationQueue.h"\n',
        })
        self.assertEqual(status, 0, output)

    def test_a_bridge_header_that_reaches_above_util_fails(self):
        status, output = self.check({
            "src/app/AppMiddleLayer.h": '#include "util/KyUtil.h"\n#include "data/GoodsData.h"\n',
        })
        self.assertEqual(status, 1, output)
        self.assertIn("src/app/AppMiddleLayer.h: a bridge header includes data/GoodsData.h", output)


if __name__ == "__main__":
    unittest.main()
