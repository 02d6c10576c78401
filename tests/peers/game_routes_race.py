"""Tournaments of the fake game server (standard library only).

One player's tournament life, set up by the "race" member of the --config:

  rooms     "<hallId>/<roomId>" -> the room: its sign-up fee, {"gold": N} or
            {"voucher": N} (default: "2/1" costs 5000 gold, "4/1" 2
            vouchers), and for a scheduled tournament (below) "head" (the
            entrants it starts with, default 16), "name" (the table's room
            name) and "awards" (by place, first place first: {"gold",
            "voucher", "rmb"})
  gold, voucher   the player's balances when the "profile" member gives none
            (default 12000 gold, 0 vouchers); sign-ups, withdrawals and
            awards move the profile's "gold" and "voucher", the same
            balances the profile route shows and the store routes spend
  entrants, seats the counts of "get_competition_total" ("len") and
            "get_competition_seat_total" ("total") (default 16 and 8)
  rankings  the tournament ranking, first place first (default: three
            players, the asking player second)
  script    route -> list of push lists: the n-th answer of the route is
            followed, 0.05 s later, by the n-th list's pushes, each
            {"route", "body"} in order (a push the test wants at a moment of
            its own is sent with the server's "push" command instead)
  schedule  a tournament that runs by itself: {"join_every": seconds between
            robot entrants (default 0.5), "entrants": the entrants already
            signed up when the player comes (default 1), "round_gap":
            seconds between the own hand's end and the round's end (default
            1)}

Sign-up ("sign_up_score" with the room's "hallId" and "roomId", or
"quick_sign_up_score", which takes the first room in the config's order)
checks the fee against the balances: 7006 when the gold is short, 7007 when
the vouchers are; 7003 for a room that is not a tournament room, 7004 when the
player is signed up already. It takes the fee and answers {"code": 200,
"position": {"hallId", "roomId", "raceId"}}. "withdrawal" gives the fee back
(7005 when not signed up); "enter_seat" answers a table of the tournament
with a robot opponent (502 when not signed up).

While the player is signed up, the own record of "get_player_info" (and the
own seat of a tournament table) carries the tournament: "positionObj",
"status" (the race status) and "scoreRanking" (the current place).

A scheduled tournament fills with robot entrants, one "onReport" {"len"} at
a time, and starts with "onStart" {"position"} when the room's head count is
reached; each round is one hand at a table with a robot, played by the
client; its hands are dealt in the tournament's room ("hallId", "roomId",
"raceId" and the room's name), with the own profile and place. A hand won by
the player or drawn promotes: "onFinishRound"
{"position"} after the round gap, until the last round (head 16: four
rounds), which ends with "onFinishRace" {"player", "award"}; a hand the robot
wins eliminates: "onEliminate" {"player", "award"}. The player's place is
its "scoreRanking" ("1" for the champion; an elimination in the round where
n players were left gives place n / 2 + 1), the award the room's award for
that place (added to the balances). The standings ("get_competition_rankings")
list every entrant, the player at its place.
"""

import game_routes_online
import game_routes_table

from route_table import RouteTable

NO_ALLOW, EXISTS, LEAVE_INVALID = 7003, 7004, 7005
GOLD_SHORT, VOUCHER_SHORT = 7006, 7007
SEAT_INVALID = 502
RACE_ID = "101"
WAIT_COUNT, ENTER_SEAT, WAIT_TABLES = 1, 4, 7
KINDS = ("gold", "voucher")

HANDLERS = RouteTable()
route = HANDLERS.route

ROBOT_NAMES = ["雀神", "东风", "发财", "白板", "清一色", "杠上花", "海底月", "七对",
               "碰碰胡", "全求人", "门前清", "一条龙", "三元", "四喜", "断幺", "平和"]


class Race:
    def __init__(self, config):
        settings = config.get("race", {})
        self.config = config
        self.rooms = settings.get("rooms", {"2/1": {"gold": 5000}, "4/1": {"voucher": 2}})
        profile = config.setdefault("profile", {})
        for kind, default in (("gold", 12000), ("voucher", 0)):
            profile.setdefault(kind, str(int(settings.get(kind, default))))
        self.entrants = settings.get("entrants", 16)
        self.seats = settings.get("seats", 8)
        self.rankings = settings.get("rankings")
        self.script = settings.get("script", {})
        self.schedule = settings.get("schedule")
        self.answered = {}
        self.position = None
        self.paid = None
        self.status = 0
        self.place = 0
        self.left = 0  # players still in a scheduled tournament
        self.seat_number = 0
        self.standings = None

    # ---- balances ----------------------------------------------------------

    def balance(self, kind):
        return int(self.config["profile"].get(kind, "0"))

    def add(self, kind, amount):
        self.config["profile"][kind] = str(self.balance(kind) + int(amount))

    # ---- sign-up -----------------------------------------------------------

    def sign_up(self, key):
        fee = self.rooms.get(key)
        if fee is None:
            return {"code": NO_ALLOW}
        if self.position is not None:
            return {"code": EXISTS}
        for kind, short in (("gold", GOLD_SHORT), ("voucher", VOUCHER_SHORT)):
            if int(fee.get(kind, 0)) > self.balance(kind):
                return {"code": short}
        for kind in KINDS:
            self.add(kind, -int(fee.get(kind, 0)))
        hall_id, _, room_id = key.partition("/")
        self.position = {"hallId": hall_id, "roomId": room_id, "raceId": RACE_ID}
        self.paid = fee
        self.status = WAIT_COUNT
        self.place = 0
        self.standings = None
        if self.schedule is not None:
            self.entrants = int(self.schedule.get("entrants", 1))
        return {"code": 200, "position": dict(self.position)}

    def withdraw(self):
        if self.position is None:
            return {"code": LEAVE_INVALID}
        for kind in KINDS:
            self.add(kind, int(self.paid.get(kind, 0)))
        self.end()
        return {"code": 200}

    def end(self):
        self.position = self.paid = None
        self.status = 0

    def room(self):
        if self.position is None:
            return {}
        return self.rooms.get("%s/%s" % (self.position["hallId"], self.position["roomId"]), {})

    def head(self):
        return int(self.room().get("head", 16))

    def own_fields(self):
        """What the own record carries of the tournament."""
        if self.position is None:
            return {}
        fields = {"positionObj": dict(self.position), "status": str(self.status)}
        if self.place:
            fields["scoreRanking"] = str(self.place)
        return fields

    def award(self, place):
        awards = self.room().get("awards", [])
        return dict(awards[place - 1]) if 0 < place <= len(awards) else {}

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


def own_fields(server):
    """The tournament members of the session's own record (none outside one)."""
    return race_of(server).own_fields()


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


# ---- the schedule ------------------------------------------------------------

def join_next(server):
    """One more robot entrant; the tournament starts once the room is full."""
    race = race_of(server)
    if race.position is None or race.status != WAIT_COUNT:
        return
    race.entrants = min(race.entrants + 1, race.head())
    send_push(server, {"route": "onReport", "body": {"len": str(race.entrants)}})
    if race.entrants >= race.head():
        race.status = ENTER_SEAT
        race.left = race.head()
        race.place = race.left
        send_push(server, {"route": "onStart", "body": {"position": dict(race.position)}})
        return
    server.later(float(race.schedule.get("join_every", 0.5)), lambda: join_next(server))


def start_schedule(server):
    race = race_of(server)
    if race.schedule is None or race.position is None:
        return
    server.later(float(race.schedule.get("join_every", 0.5)), lambda: join_next(server))


def hand_over(server, winner):
    """The end of a hand at a tournament table: the round's end follows."""
    race = race_of(server)
    if race.schedule is None or race.position is None or race.status != ENTER_SEAT:
        return
    race.status = WAIT_TABLES
    gap = float(race.schedule.get("round_gap", 1))
    own = game_routes_online.own_uid(server)
    server.later(gap, lambda: finish_round(server, winner in ("", own)))


def finish_round(server, promoted):
    race = race_of(server)
    if race.position is None:
        return
    own = game_routes_online.own_uid(server)
    if not promoted:
        race.place = race.left // 2 + 1
        finish(server, "onEliminate", own)
        return
    race.left //= 2
    race.place = race.left
    if race.left <= 1:
        race.place = 1
        finish(server, "onFinishRace", own)
        return
    race.seat_number += 1
    position = dict(race.position, seatId=str(race.seat_number))
    send_push(server, {"route": "onSituation", "body": {"seat_total": "0"}})
    race.status = ENTER_SEAT
    send_push(server, {"route": "onFinishRound", "body": {"position": position}})


def finish(server, event, own):
    race = race_of(server)
    award = race.award(race.place)
    for kind, key in (("gold", "gold"), ("voucher", "voucher"), ("voucher", "rmb")):
        if key in award:
            race.add(kind, award[key])
    player = dict(account_record(server, own), **race.own_fields())
    player["scoreRanking"] = str(race.place)
    player["status"] = "5" if event == "onEliminate" else "6"
    race.standings = standings(server, own)
    race.end()
    send_push(server, {"route": event,
                       "body": {"player": player, "award": {k: str(v) for k, v in award.items()}}})


def account_record(server, uid):
    """The player's profile as the account routes answer it."""
    import game_routes_account  # the account routes import this module
    return game_routes_account.player_record(server, uid)


def standings(server, own):
    """Every entrant best first, the player at its place."""
    race = race_of(server)
    head = race.head() if race.position is not None else 16
    rows = [{"uid": str(30001 + index), "nickName": ROBOT_NAMES[index % len(ROBOT_NAMES)]}
            for index in range(head - 1)]
    own_row = {"uid": own, "nickName": account_record(server, own).get("nickName", "")}
    place = max(1, min(race.place or head, head))
    rows.insert(place - 1, own_row)
    for index, row in enumerate(rows):
        row["score"] = str((head - index) * 100)
    return rows


def ends_the_hand(handler, winner_of):
    """Wraps a table route whose answer may end the hand."""
    def answer(server, request):
        reply = handler(server, request)
        winner = winner_of(body_of(request), reply)
        if winner is not None:
            hand_over(server, winner)
        return reply
    return answer


def win_winner(body, reply):
    return str(body.get("winner", ""))


def flow_winner(body, reply):
    # A draw answered without a tile: the wall has run out, nobody won.
    if isinstance(reply, dict) and str(reply.get("card", "")) == "0":
        return ""
    return None


def at_the_tournament(handler):
    """Wraps the table's deal: a hand of the tournament is dealt at its table,
    in its room, with the own profile and place."""
    def answer(server, request):
        race = race_of(server)
        playing = race.schedule is not None and race.position is not None
        if playing:
            server.config.setdefault("table", {})["uid"] = game_routes_online.own_uid(server)
        reply = handler(server, request)
        if playing and isinstance(reply, dict) and isinstance(reply.get("seat"), dict):
            reply["seat"].update({key: race.position[key] for key in ("hallId", "roomId", "raceId")})
            dress_seat(server, reply["seat"])
        return reply
    return answer


HANDLERS["game.mahJongHandler.startGame"] = at_the_tournament(
    game_routes_table.HANDLERS["game.mahJongHandler.startGame"])
for _name in ("game.mahJongExHandler.hucard", "game.mahJongExHandler.chow_hucard"):
    HANDLERS[_name] = ends_the_hand(game_routes_table.HANDLERS[_name], win_winner)
for _name in ("game.mahJongExHandler.drawCard", "game.mahJongExHandler.self_draw",
              "game.mahJongExHandler.kong_draw", "game.mahJongExHandler.self_kong_draw"):
    HANDLERS[_name] = ends_the_hand(game_routes_table.HANDLERS[_name], flow_winner)


# ---- the routes ----------------------------------------------------------------

@scripted("game.competitionHandler.sign_up_score")
def sign_up_score(server, request):
    body = body_of(request)
    reply = race_of(server).sign_up("%s/%s" % (body.get("hallId"), body.get("roomId")))
    if reply.get("code") == 200:
        start_schedule(server)
    return reply


@scripted("game.competitionHandler.quick_sign_up_score")
def quick_sign_up_score(server, request):
    race = race_of(server)
    first = next(iter(race.rooms), None)
    reply = race.sign_up(first) if first else {"code": NO_ALLOW}
    if reply.get("code") == 200:
        start_schedule(server)
    return reply


@scripted("game.competitionHandler.withdrawal")
def withdrawal(server, request):
    return race_of(server).withdraw()


@scripted("game.competitionHandler.enter_seat")
def enter_seat(server, request):
    race = race_of(server)
    if race.position is None:
        return {"code": SEAT_INVALID}
    position = race.position
    seat = game_routes_online.seat(server, position["hallId"], position["roomId"],
                                   position["raceId"])
    if server.connection:
        server.connection.robot = game_routes_online.ROBOT_UID  # played by the client
    if race.schedule is not None:
        dress_seat(server, seat)
        if getattr(server, "seated", None):
            dress_seat(server, server.seated)
    return {"code": 200, "seat": seat}


def dress_seat(server, seat):
    """The tournament's room name, the own profile and place, and the
    opponent entrant."""
    race = race_of(server)
    if race.room().get("name"):
        seat["name"] = race.room()["name"]
    own = game_routes_online.own_uid(server)
    for uid, player in seat.get("players", {}).items():
        if uid == own:
            profile = account_record(server, own)
            player.update({key: profile[key] for key in ("nickName", "gold", "sex", "vip")
                           if key in profile})
            player.update(race.own_fields())
            # One hand a round: after it the player waits for the other
            # tables, no second game is due at this one.
            player["status"] = str(WAIT_TABLES)
        else:
            player["nickName"] = ROBOT_NAMES[(race.seat_number + 1) % len(ROBOT_NAMES)]
            player["scoreRanking"] = str(max(1, race.place - 1))


@scripted("game.competitionHandler.get_competition_total")
def get_competition_total(server, request):
    return {"code": 200, "len": str(race_of(server).entrants)}


@scripted("game.competitionHandler.get_competition_seat_total")
def get_competition_seat_total(server, request):
    race = race_of(server)
    if race.schedule is not None:
        return {"code": 200, "total": str(max(0, race.left // 2 - 1))}
    return {"code": 200, "total": str(race.seats)}


@scripted("game.competitionHandler.get_competition_rankings")
def get_competition_rankings(server, request):
    race = race_of(server)
    uid = str(body_of(request).get("player", ""))
    rankings = race.rankings
    if rankings is None and race.schedule is not None:
        rankings = race.standings or standings(server, uid)
    if rankings is None:
        rankings = [{"uid": "30001", "nickName": "冠军", "score": "3200"},
                    {"uid": uid, "nickName": "玩家%s" % uid, "score": "2100"},
                    {"uid": "30003", "nickName": "季军", "score": "900"}]
    return {"code": 200, "rankings": rankings}
