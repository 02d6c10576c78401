"""Online seats of the fake game server (standard library only).

"game.seatHandler.enterSeat" seats the client in the room it names and
"game.seatHandler.quick_enter_seat" in room "1" of hall "1"; both answer
{"code": 200, "seat": ...} with a table that has not started: the client's
player (the session's uid, else the "table" member's "uid", default "10001")
and a robot opponent "20002" ("robot" "1"), so that the hand that follows is
played with the robot rule. A request without "roomId" or "hallId" is
refused with 509. Scalars are sent as strings, as the real server sends them.
"""

from route_table import RouteTable

ROOM_INVALID = 509
ROBOT_UID = "20002"

HANDLERS = RouteTable()
route = HANDLERS.route


def own_uid(server):
    uid = getattr(server.connection, "uid", None)
    return uid or server.config.get("table", {}).get("uid", "10001")


def player(uid, name, robot):
    return {"uid": uid, "nickName": name, "gold": "100000", "robot": "1" if robot else "0",
            "win": "5", "maxDouble": "3"}


def seat(server, hall_id, room_id, race_id=None):
    """A table of two players, not started, in the given room."""
    uid = own_uid(server)
    record = {"id": "1", "hallId": str(hall_id), "roomId": str(room_id), "point": "1",
              "base": "100", "min": "1000", "max": "-1", "name": "新手场",
              "players": {uid: player(uid, "玩家", False),
                          ROBOT_UID: player(ROBOT_UID, "机器人", True)}}
    if race_id is not None:
        record["raceId"] = str(race_id)
    return record


def body_of(request):
    body = request.get("body")
    return body if isinstance(body, dict) else {}


@route("game.seatHandler.enterSeat")
def enter_seat(server, request):
    body = body_of(request)
    if "roomId" not in body or "hallId" not in body:
        return {"code": ROOM_INVALID}
    return {"code": 200, "seat": seat(server, body["hallId"], body["roomId"])}


def seat_in_play(server):
    """The session's table while its hand is in play and followed (see
    game_routes_table.py), as the server holds it; else None. A client that
    comes back in the middle of a hand (a lost connection) is given that table
    by "quick_enter_seat"."""
    table = getattr(server, "table", None)
    if table is None or table.seat is None or not table.followed:
        return None
    return table.snapshot()


@route("game.seatHandler.quick_enter_seat")
def quick_enter_seat(server, request):
    in_play = seat_in_play(server)
    if in_play is not None:
        return {"code": 200, "seat": in_play}
    return {"code": 200, "seat": seat(server, "1", "1")}
