"""Online seats of the fake game server (standard library only).

"game.seatHandler.enterSeat" seats the client in the room it names and
"game.seatHandler.quick_enter_seat" in room "1" of hall "1"; both answer
{"code": 200, "seat": ...} with a table that has not started: the client's
player (the session's profile, game_routes_account.player_record; without a
session the "table" member's "uid", default "10001") and a robot opponent
"20002" ("robot" "1"), so that the hand that follows is played with the
robot rule. The seat is the one the table routes (game_routes_table.py)
deal in and come back to after a hand, and the session's robot is the one
whose moves the client sends. A request without "roomId" or "hallId" is
refused with 509. With "players" 2 (two clients at one table) there is no
robot: the first client sits alone and the second joins it ("onJoin" to the
first). Scalars are sent as strings, as the real server sends them.
"""

import copy

from game_routes_table import OPPONENT_UID, own_uid, push, seated_persons, table_player, together
from route_table import RouteTable

ROOM_INVALID = 509
ROBOT_UID = OPPONENT_UID

HANDLERS = RouteTable()
route = HANDLERS.route


def join(server, uid):
    """The second client joins the first one's seat, which is told with
    "onJoin"."""
    record = table_player(server, uid, "玩家", False)
    server.seated["players"][uid] = record
    server.ready_players = set()
    push(server, "onJoin", {"player": record})
    return copy.deepcopy(server.seated)


def seat(server, hall_id, room_id, race_id=None):
    """A table of two players, not started, in the given room; the seat the
    session sits at from now on. Two clients together: the first sits alone
    and waits, the second joins it."""
    uid = own_uid(server)
    if together(server):
        persons = seated_persons(server)
        if len(persons) == 1 and persons[0] != uid:
            return join(server, uid)
    record = {"id": "1", "hallId": str(hall_id), "roomId": str(room_id), "point": "1",
              "base": "100", "min": "1000", "max": "-1", "name": "新手场",
              "players": {uid: table_player(server, uid, "玩家", False)}}
    if not together(server):
        record["players"][ROBOT_UID] = table_player(server, ROBOT_UID, "机器人", True)
    if race_id is not None:
        record["raceId"] = str(race_id)
    server.seated = copy.deepcopy(record)
    server.ready_players = set()
    if hasattr(server, "table"):
        del server.table  # a new seat, a new table
    if server.connection and not together(server):
        server.connection.robot = ROBOT_UID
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
