"""Account routes of the fake game server (standard library only).

With "secret" in the server's config (the same secret the fake back office
signs its tokens with), the entry route checks the token "<uid>.<hmac>" and
binds the session to its uid: a bad token is answered with code 105. From
then on every request whose body holds a "player" other than the session's
uid is refused with code 503, before its route is looked at; so is one sent
before the entry bound a session. Without a secret the entry accepts every
token, as before, and nothing is refused.

The profile route "user.userHandler.get_player_self_info_simple" answers
with the session's player: uid, a nickname, gold and the config's "profile"
members laid over them; "game.playerHandler.get_player_info" answers the
same for the player it names. `player_record` is that record, the one the
seat and table routes seat the player with, so that the table shows the
logged-in profile. The robot the session's table holds ("robot" of the
session, set by the seat routes) plays through the client: requests naming
it are answered as the session's own.
"""

import hashlib
import hmac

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


HANDLERS = {
    "connector.entryHandler.entry": entry,
    "user.userHandler.get_player_self_info_simple": profile,
    "game.playerHandler.get_player_info": profile,
}
