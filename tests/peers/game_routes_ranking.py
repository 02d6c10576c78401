"""The ranking route of the fake game server (standard library only).

"user.commonHandler.get_one_rankings" {"rid", "player"} answers with the
tab's entries from the last place to the first, as the real server sends
them, and the asking player's own entry as "self" (from the list when the
player is in it, else a record of its own with score "0"). The "rankings"
member of the --config gives each tab's entries best first by "rid";
a tab it does not list has three entries of its own, the asking player
second, the other two players' names and the scores the tab's own (so that two tabs never
show the same rows). The reply echoes "rid".
"""

from route_table import RouteTable

HANDLERS = RouteTable()
route = HANDLERS.route


def entry(uid, name, score, sex="1"):
    return {"uid": uid, "nickName": name, "score": str(score), "desc": "%d金币" % score,
            "sex": sex, "iconName": ""}


NAMES = ["雀圣", "新手", "东风", "发财", "白板", "红中", "北风", "西风"]


def default_entries(uid, rid):
    """Three entries of the tab rid: two players of its own around the asker."""
    try:
        number = int(rid)
    except ValueError:
        number = 0
    first, last = NAMES[(2 * number) % len(NAMES)], NAMES[(2 * number + 1) % len(NAMES)]
    scale = number + 1
    return [entry("30001", first, 900000 * scale), entry(uid, "玩家%s" % uid, 500000 * scale, "0"),
            entry("30003", last, 1000 * scale)]


@route("user.commonHandler.get_one_rankings")
def get_one_rankings(server, request):
    body = request.get("body") if isinstance(request.get("body"), dict) else {}
    rid = str(body.get("rid", ""))
    uid = str(body.get("player", ""))
    best_first = server.config.get("rankings", {}).get(rid) or default_entries(uid, rid)
    own = next((e for e in best_first if isinstance(e, dict) and e.get("uid") == uid),
               entry(uid, "玩家%s" % uid, 0))
    return {"code": 200, "rid": rid, "rankings": list(reversed(best_first)), "self": own}
