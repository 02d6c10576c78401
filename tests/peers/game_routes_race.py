"""Tournaments of the fake game server (standard library only).

One player's tournament life, set up by the "race" member of the --config:

  rooms     "<hallId>/<roomId>" -> the sign-up fee, {"gold": N} or
            {"voucher": N} (default: "2/1" costs 5000 gold, "4/1" 2 vouchers)
  gold, voucher   the player's purse (default 12000 gold, 0 vouchers)
  entrants, seats the counts of "get_competition_total" ("len") and
            "get_competition_seat_total" ("total") (default 16 and 8)
  rankings  the tournament ranking, first place first (default: three
            players, the asking player second)
  script    route -> list of push lists: the n-th answer of the route is
            followed, 0.05 s later, by the n-th list's pushes, each
            {"route", "body"} in order (a push the test wants at a moment of
            its own is sent with the server's "push" command instead)

Sign-up ("sign_up_score" with the room's "hallId" and "roomId", or
"quick_sign_up_score", which takes the first room in the config's order)
checks the fee against the purse: 7006 when the gold is short, 7007 when the
vouchers are; 7003 for a room that is not a tournament room, 7004 when the
player is signed up already. It takes the fee and answers {"code": 200,
"position": {"hallId", "roomId", "raceId"}}. "withdrawal" gives the fee back
(7005 when not signed up); "enter_seat" answers a table of the tournament
with a robot opponent (502 when not signed up).
"""

import game_routes_online

from route_table import RouteTable

NO_ALLOW, EXISTS, LEAVE_INVALID = 7003, 7004, 7005
GOLD_SHORT, VOUCHER_SHORT = 7006, 7007
SEAT_INVALID = 502
RACE_ID = "101"

HANDLERS = RouteTable()
route = HANDLERS.route


class Race:
    def __init__(self, config):
        settings = config.get("race", {})
        self.rooms = settings.get("rooms", {"2/1": {"gold": 5000}, "4/1": {"voucher": 2}})
        self.purse = {"gold": int(settings.get("gold", 12000)),
                      "voucher": int(settings.get("voucher", 0))}
        self.entrants = settings.get("entrants", 16)
        self.seats = settings.get("seats", 8)
        self.rankings = settings.get("rankings")
        self.script = settings.get("script", {})
        self.answered = {}
        self.position = None
        self.paid = None

    def sign_up(self, key):
        fee = self.rooms.get(key)
        if fee is None:
            return {"code": NO_ALLOW}
        if self.position is not None:
            return {"code": EXISTS}
        for kind, short in (("gold", GOLD_SHORT), ("voucher", VOUCHER_SHORT)):
            if int(fee.get(kind, 0)) > self.purse[kind]:
                return {"code": short}
        for kind in ("gold", "voucher"):
            self.purse[kind] -= int(fee.get(kind, 0))
        hall_id, _, room_id = key.partition("/")
        self.position = {"hallId": hall_id, "roomId": room_id, "raceId": RACE_ID}
        self.paid = fee
        return {"code": 200, "position": dict(self.position)}

    def withdraw(self):
        if self.position is None:
            return {"code": LEAVE_INVALID}
        for kind in ("gold", "voucher"):
            self.purse[kind] += int(self.paid.get(kind, 0))
        self.position = self.paid = None
        return {"code": 200}

    def pushes_after(self, route_name):
        """The pushes that follow this answer of the route, by its count."""
        count = self.answered.get(route_name, 0)
        self.answered[route_name] = count + 1
        lists = self.script.get(route_name, [])
        return lists[count] if count < len(lists) else []


def race_of(server):
    if not hasattr(server, "race"):
        server.race = Race(server.config)
    return server.race


def body_of(request):
    body = request.get("body")
    return body if isinstance(body, dict) else {}


def scripted(route_name):
    """Registers the handler and sends the script's pushes after its answer."""
    def register(handler):
        def answer(server, request):
            reply = handler(server, request)
            for push in race_of(server).pushes_after(route_name):
                server.later(0.05, lambda push=push: send_push(server, push))
            return reply
        HANDLERS[route_name] = answer
        return handler
    return register


def send_push(server, push):
    if server.connection:
        server.connection.send(server.connection.push_bytes(
            {"route": push["route"], "body": push.get("body", {})}))


@scripted("game.competitionHandler.sign_up_score")
def sign_up_score(server, request):
    body = body_of(request)
    return race_of(server).sign_up("%s/%s" % (body.get("hallId"), body.get("roomId")))


@scripted("game.competitionHandler.quick_sign_up_score")
def quick_sign_up_score(server, request):
    race = race_of(server)
    first = next(iter(race.rooms), None)
    return race.sign_up(first) if first else {"code": NO_ALLOW}


@scripted("game.competitionHandler.withdrawal")
def withdrawal(server, request):
    return race_of(server).withdraw()


@scripted("game.competitionHandler.enter_seat")
def enter_seat(server, request):
    race = race_of(server)
    if race.position is None:
        return {"code": SEAT_INVALID}
    position = race.position
    return {"code": 200, "seat": game_routes_online.seat(
        server, position["hallId"], position["roomId"], position["raceId"])}


@scripted("game.competitionHandler.get_competition_total")
def get_competition_total(server, request):
    return {"code": 200, "len": str(race_of(server).entrants)}


@scripted("game.competitionHandler.get_competition_seat_total")
def get_competition_seat_total(server, request):
    return {"code": 200, "total": str(race_of(server).seats)}


@scripted("game.competitionHandler.get_competition_rankings")
def get_competition_rankings(server, request):
    race = race_of(server)
    uid = str(body_of(request).get("player", ""))
    rankings = race.rankings
    if rankings is None:
        rankings = [{"uid": "30001", "nickName": "冠军", "score": "3200"},
                    {"uid": uid, "nickName": "玩家%s" % uid, "score": "2100"},
                    {"uid": "30003", "nickName": "季军", "score": "900"}]
    return {"code": 200, "rankings": rankings}
