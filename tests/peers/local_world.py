#!/usr/bin/env python3
"""The content of the fakes as scripts/with-fakes.sh starts them (standard
library only): one player's world, kept in local_world.json beside this file.

  python3 tests/peers/local_world.py FAKE [JSON]

prints the --config of the fake FAKE ("game" for fake_game_server.py,
"web_api" for fake_web_api.py): the world's part for that fake with the
members of JSON (the run's secret, lifetime, ledger file and the like) laid
over it.
"""

import json
import os
import sys


def config_of(fake, extra):
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "local_world.json"), encoding="utf-8") as world:
        config = json.load(world).get(fake, {})
    config.update(extra)
    return config


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write("usage: local_world.py game|web_api [JSON]\n")
        return 2
    extra = json.loads(sys.argv[2]) if len(sys.argv) == 3 else {}
    print(json.dumps(config_of(sys.argv[1], extra), ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
