"""Account routes of the fake game server (standard library only).

With "secret" in the server's config (the same secret the fake back office
signs its tokens with), the entry route checks the token "<uid>.<hmac>" and
binds the session to its uid: a bad token is answered with code 105. From
then on every request whose body holds a "player" other than the session's
uid is refused with code 503, before its route is looked at; so is one sent
before the entry bound a session. The robot the session's table holds
("robot" of the session, set by the seat routes) plays through the client:
requests naming it are answered as the session's own. Without a secret the entry accepts every
token, as before, and nothing is refused.

The profile route "user.userHandler.get_player_self_info_simple" answers
with the session's player: uid, a nickname, gold and the config's "profile"
members laid over them; "game.playerHandler.get_player_info" answers the
same for the player it names, the own record with the tournament the player
is in (game_routes_race.py). `player_record` is that record, the one the
seat and table routes seat the player with, so that the table shows the
logged-in profile. Both routes first credit the rewards the web API has
written to the config's "ledger" file (fake_web_api.py), so that claims made
there reach the balances.

The profile changes are kept in the "profile" member, so that the next
profile shows them: "user.userHandler.modify" {"nick_name", "sex"} sets the
nickname and the sex; "user.userHandler.modify_achievement" {"achievement_id"}
wears the achievement as the title ("achievementId", and "achievementName"
from the "titles" member of "progress", id -> name); both answer
{"code": 200}, as "user.userHandler.modify_password" does.
"""

import hashlib
import hmac
import json

TOKEN_INVALID = 105
PLAYER_INVALID = 503


def token_uid(secret, token):
    """The uid a well-signed token names, or None."""
    uid, dot, mac = str(token).rpartition(".")
    if not dot or not uid:
        return None
    expected = hmac.new(secret.encode(), uid.encode(), hashlib.sha256).hexdigest()
    return uid if hmac.compare_digest(expected, mac) else None


def entry(server, request):
    secret = server.config.get("secret")
    if not secret:
        return {"code": 200}
    body = request.get("body") if isinstance(request.get("body"), dict) else {}
    uid = token_uid(secret, body.get("token", ""))
    if uid is None:
        return {"code": TOKEN_INVALID}
    server.connection.uid = uid
    return {"code": 200}


def player_record(server, uid):
    """The profile of the player uid: a nickname, gold and the config's
    "profile" members laid over them."""
    player = {"uid": uid, "nickName": "玩家%s" % uid, "sex": "1", "gold": "12000", "vip": "0"}
    player.update(server.config.get("profile", {}))
    player["uid"] = uid
    return player


def profile(server, request):
    body = request.get("body") if isinstance(request.get("body"), dict) else {}
    uid = str(body.get("player", getattr(server.connection, "uid", "")))
    return {"code": 200, "player": player_record(server, uid)}


def refusal(server, route_text, body):
    """The reply that refuses this request, or None to answer it normally."""
    if not server.config.get("secret") or route_text == "connector.entryHandler.entry":
        return None
    if not isinstance(body, dict) or "player" not in body:
        return None
    uid = getattr(server.connection, "uid", None)
    if uid is not None and str(body["player"]) in (uid, getattr(server.connection, "robot", None)):
        return None
    return {"code": PLAYER_INVALID}


def body_of(request):
    body = request.get("body")
    return body if isinstance(body, dict) else {}


def credit_ledger(server):
    """Adds the rewards written to the ledger since the last look."""
    path = server.config.get("ledger")
    if not path:
        return
    try:
        with open(path, encoding="utf-8") as ledger:
            lines = ledger.read().splitlines()
    except OSError:
        return
    seen = getattr(server, "ledger_lines", 0)
    server.ledger_lines = len(lines)
    balances = server.config.setdefault("profile", {})
    for line in lines[seen:]:
        try:
            credit = json.loads(line)
        except ValueError:
            continue
        for kind, key in (("gold", "gold"), ("voucher", "voucher"), ("voucher", "rmb")):
            if key in credit:
                default = "12000" if kind == "gold" else "0"
                balances[kind] = str(int(balances.get(kind, default)) + int(credit[key]))


def own_profile(server, request):
    credit_ledger(server)
    return profile(server, request)


def player_info(server, request):
    import game_routes_online
    import game_routes_race  # the tournament routes import this module

    credit_ledger(server)
    reply = profile(server, request)
    if reply["player"]["uid"] == game_routes_online.own_uid(server):
        reply["player"].update(game_routes_race.own_fields(server))
    return reply


def modify(server, request):
    body = body_of(request)
    changes = server.config.setdefault("profile", {})
    if "nick_name" in body:
        changes["nickName"] = str(body["nick_name"])
    if "sex" in body:
        changes["sex"] = str(body["sex"])
    return {"code": 200}


def modify_achievement(server, request):
    wanted = str(body_of(request).get("achievement_id", ""))
    changes = server.config.setdefault("profile", {})
    changes["achievementId"] = wanted
    title = server.config.get("progress", {}).get("titles", {}).get(wanted)
    if title:
        changes["achievementName"] = title
    return {"code": 200}


HANDLERS = {
    "connector.entryHandler.entry": entry,
    "user.userHandler.get_player_self_info_simple": own_profile,
    "game.playerHandler.get_player_info": player_info,
    "user.userHandler.modify": modify,
    "user.userHandler.modify_achievement": modify_achievement,
    "user.userHandler.modify_password": lambda server, request: {"code": 200},
}
