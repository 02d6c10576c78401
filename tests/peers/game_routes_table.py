"""The simple table of the fake game server (standard library only).

One two-player table for the one connected client. The table deals from its
own shuffled wall, answers the draws from it and relays every move. The
"table" member of the server's --config sets it up:

  opponent  "robot" (default): the opponent is a robot seat whose moves the
            client sends itself, with "bc" 1; every move is answered by its
            echo carrying "bc" 1, and nothing is pushed.
            "person": every move is relayed as its push event (the reply is a
            bare {"code": 200}), and the table plays the opponent itself:
            after each discard of the client's player it draws and discards
            the tile it drew, until the wall runs out (then "onFlow").
  seed      seed of the shuffle (default 1)
  Both seats ready ("game.mahJongHandler.ready_game" of each) push
  "onStartGame" before the second ready's answer; a player who leaves the
  seat is no longer ready.
  uid       the client's uid when the entry bound no session (default
            "10001"); the opponent is "20002"

With "players" 2 in the config the server keeps two connections and seats
both clients at one table (game_routes_online.py): each client plays its own
moves, every move is pushed to both as its push event (the reply is a bare
{"code": 200}), the first "startGame" deals and the second gets the same
table, and after every move the server prints the table as it holds it, the
event {"event": "table", "seat": ...} in the start reply's form.

The players are the session's profile (game_routes_account.player_record)
and the opponent; a table entered through the seat routes
(game_routes_online.py) deals in that seat's room. Once a hand is over (a
win or the wall run out) a restore answers the waiting table of that seat,
both players not ready, as the next hand starts from it.

The table follows the draws and discards it relays, so that a restore
("game.mahJongHandler.restore_seat") answers with the whole table as the
server holds it; after a claimed tile (pong, chow, kong, win) it no longer
follows and a restore answers without a "seat".

Scalars are sent as strings, as the real server sends them.
fake_game_server.py takes the handlers from HANDLERS.
"""

import copy
import random

import game_routes_account
from route_table import RouteTable

OPPONENT_UID = "20002"

HANDLERS = RouteTable()
route = HANDLERS.route


def own_uid(server):
    """The session's uid, else the "table" member's "uid" (default "10001")."""
    uid = getattr(server.connection, "uid", None)
    return uid or server.config.get("table", {}).get("uid", "10001")


def together(server):
    """Two clients at one table."""
    return int(server.config.get("players", 1)) >= 2


def seated_persons(server):
    seated = getattr(server, "seated", None)
    if not seated:
        return []
    return [uid for uid, record in seated["players"].items() if record.get("robot") != "1"]


def table_player(server, uid, name, robot):
    """A player of the table: the session's profile for the own uid."""
    record = {"uid": uid, "nickName": name, "gold": "100000", "sex": "1"}
    if uid == own_uid(server):
        record = game_routes_account.player_record(server, uid)
    record.update({"robot": "1" if robot else "0", "win": "5", "maxDouble": "3"})
    return record


class Table:
    def __init__(self, server):
        settings = server.config.get("table", {})
        self.server = server
        self.robot = settings.get("opponent", "robot") == "robot" and not together(server)
        self.uid = own_uid(server)
        others = [uid for uid in seated_persons(server) if uid != self.uid]
        self.other = others[0] if together(server) and others else OPPONENT_UID
        self.rng = random.Random(settings.get("seed", 1))
        self.wall = []
        self.seat = None
        self.hands = {}
        self.discards = {}
        self.drawn = {}
        self.last = None
        self.followed = False
        self.over = False

    def deal(self):
        wall = [code for code in range(1, 17) for _ in range(4)]
        self.rng.shuffle(wall)
        mine, theirs = wall[:14], wall[14:27]
        self.wall = wall[27:]
        drawn = mine[-1]

        def cards(uid, hand, push):
            record = {"id": uid, "handCards": [str(c) for c in sorted(hand)], "holdCards": [],
                      "paired": [], "redouble": "0"}
            if push:
                record["pushCard"] = str(push)
            return record

        self.hands = {self.uid: list(mine), self.other: list(theirs)}
        self.discards = {self.uid: [], self.other: []}
        self.drawn = {self.uid: drawn}
        self.last = (self.uid, "1", [drawn])
        self.followed = True
        room = {"id": "1", "roomId": "1", "hallId": "1", "point": "0", "base": "10",
                "min": "0", "max": "-1", "name": "新手场"}
        seated = getattr(self.server, "seated", None)
        if seated:
            room = {key: value for key, value in seated.items() if key != "players"}
        opponent = seated["players"].get(self.other) if seated else None
        self.seat = dict(room, **{
            "dealer": self.uid, "points": ["3", "4"],
            "players": {self.uid: table_player(self.server, self.uid, "玩家", False),
                        self.other: dict(opponent) if opponent else
                        table_player(self.server, self.other, "对手", self.robot)},
            "playerCards": {self.uid: cards(self.uid, mine, drawn),
                            self.other: cards(self.other, theirs, 0)},
            "lastAction": {"uid": self.uid, "type": "1", "cards": [str(drawn)]},
            "cardPool": [str(c) for c in self.wall],
            "a": {"level": "0", "line": "0"},
        })
        return self.seat

    def drew(self, uid, code):
        if uid in self.hands:
            self.hands[uid].append(code)
            self.drawn = {uid: code}
            self.last = (uid, "1", [code])

    def discarded(self, uid, code):
        if uid in self.hands and code in self.hands[uid]:
            self.hands[uid].remove(code)
            self.discards[uid].append(code)
            self.drawn = {}
            self.last = (uid, "2", [code])
        else:
            self.followed = False

    def snapshot(self):
        """The whole table as it stands, in the start reply's form."""
        seat = copy.deepcopy(self.seat)
        for uid, hand in self.hands.items():
            record = seat["playerCards"][uid]
            record["handCards"] = [str(c) for c in sorted(hand)]
            record["holdCards"] = [{"index": str(c), "status": "0"} for c in self.discards[uid]]
            record.pop("pushCard", None)
            if uid in self.drawn:
                record["pushCard"] = str(self.drawn[uid])
        uid, kind, cards = self.last
        seat["lastAction"] = {"uid": uid, "type": kind, "cards": [str(c) for c in cards]}
        seat["cardPool"] = [str(c) for c in self.wall]
        return seat

    def take(self, wanted):
        """A tile from the wall: the wanted code when the wall holds it."""
        if not self.wall:
            return 0
        code = wanted if wanted in self.wall else self.rng.choice(self.wall)
        self.wall.remove(code)
        return code


def push(server, event, body):
    """To the requester, or to both clients of a shared table."""
    for connection in server.connections if together(server) else [server.connection]:
        if connection:
            connection.send(connection.push_bytes({"route": event, "body": body}))


def report(server):
    """The shared table as the server holds it, for the clients' tests."""
    table = getattr(server, "table", None)
    if together(server) and table is not None and table.seat is not None:
        server.event("table", seat=table.snapshot())


def table_of(server):
    if not hasattr(server, "table"):
        server.table = Table(server)
    return server.table


def hand_over(server):
    table_of(server).over = True


def card_of(body):
    try:
        return int((body or {}).get("card", 0))
    except (TypeError, ValueError):
        return 0


def play_opponent(server, table):
    """The person opponent's turn after a discard: draw, then discard it."""
    code = table.take(0)
    if not code:
        table.over = True
        push(server, "onFlow", {})
        return
    table.drew(OPPONENT_UID, code)
    push(server, "onDraw", {"player": OPPONENT_UID, "card": str(code), "len": str(len(table.wall))})
    table.discarded(OPPONENT_UID, code)
    push(server, "onPop", {"player": OPPONENT_UID, "card": str(code), "type": "0"})


def answer(server, event, move, after=None):
    """The robot table echoes the move with "bc" 1; the person table pushes it."""
    table = table_of(server)
    if table.robot:
        return dict(move, code=200, bc=1)
    push(server, event, move)
    if after and not together(server):
        after(server, table)
    report(server)
    return {"code": 200}


def body_of(request):
    return request.get("body") or {}


def draw_route(event, chosen):
    def handler(server, request):
        body = body_of(request)
        table = table_of(server)
        code = table.take(card_of(body) if chosen else 0)
        move = {"player": body.get("player", ""), "card": str(code), "len": str(len(table.wall))}
        if code:
            table.drew(move["player"], code)
        if not code:
            table.over = True
            if table.robot:
                return dict(move, code=200, bc=1)
            push(server, "onFlow", {})
            return {"code": 200}
        return answer(server, event, move)
    return handler


def tile_route(event):
    def handler(server, request):
        table_of(server).followed = False
        body = body_of(request)
        move = {"player": body.get("player", ""), "card": str(card_of(body)), "achieve": "0"}
        return answer(server, event, move)
    return handler


def win_route(event):
    def handler(server, request):
        table_of(server).followed = False
        table_of(server).over = True
        body = body_of(request)
        move = {"player": body.get("winner", ""), "card": str(card_of(body)), "achieve": "0"}
        return answer(server, event, move)
    return handler


@route("game.mahJongHandler.startGame")
def start_game(server, request):
    table = getattr(server, "table", None)
    if together(server) and table is not None and table.seat is not None and not table.over \
            and own_uid(server) in table.hands:
        return {"code": 200, "seat": table.snapshot()}  # the other client dealt it
    server.table = Table(server)
    seat = server.table.deal()
    report(server)
    return {"code": 200, "seat": seat}


@route("game.mahJongHandler.ready_game")
def ready_game(server, request):
    """Once the client's player and the opponent are both ready, the hand is
    announced with the push "onStartGame" (the client then asks to start)."""
    player = body_of(request).get("player", "")
    table = table_of(server)
    ready = getattr(server, "ready_players", set())
    ready.add(player)
    server.ready_players = ready
    seated = getattr(server, "seated", None)
    present = set(seated["players"]) if seated else {table.uid, OPPONENT_UID}
    wanted = set(seated_persons(server)) if together(server) else {own_uid(server), OPPONENT_UID}
    if len(wanted) == 2 and wanted <= ready and wanted <= present:
        server.ready_players = set()
        push(server, "onStartGame", {})
    return answer(server, "onReady", {"player": player})


@route("game.mahJongHandler.restore_seat")
def restore_seat(server, request):
    table = table_of(server)
    seated = getattr(server, "seated", None)
    if seated and (table.seat is None or table.over):
        return {"code": 200, "seat": copy.deepcopy(seated)}
    if table.seat is None or not table.followed:
        return {"code": 200}
    return {"code": 200, "seat": table.snapshot()}


route("game.mahJongExHandler.drawCard")(draw_route("onDraw", False))
route("game.mahJongExHandler.self_draw")(draw_route("onDraw", True))
route("game.mahJongExHandler.kong_draw")(draw_route("onKongDraw", False))
route("game.mahJongExHandler.self_kong_draw")(draw_route("onKongDraw", True))
route("game.mahJongExHandler.pong_card")(tile_route("onPong"))
route("game.mahJongExHandler.pong_kong")(tile_route("onPongKong"))
route("game.mahJongExHandler.chow_kong")(tile_route("onChowKong"))
route("game.mahJongExHandler.concealed_card")(tile_route("onConcealedKong"))
route("game.mahJongExHandler.confirm_win")(tile_route("onConfirmWin"))
route("game.mahJongExHandler.chow_hucard")(win_route("onChowHu"))
route("game.mahJongExHandler.hucard")(win_route("onDrawHu"))


@route("game.mahJongExHandler.popcard")
def popcard(server, request):
    body = body_of(request)
    move = {"player": body.get("player", ""), "card": str(card_of(body)),
            "type": str(body.get("type", 0))}
    mine = body.get("player") == own_uid(server)
    table_of(server).discarded(move["player"], card_of(body))
    return answer(server, "onPop", move, play_opponent if mine else None)


@route("game.mahJongExHandler.chow_card")
def chow_card(server, request):
    body = body_of(request)
    move = {"player": body.get("player", ""), "cards": [str(c) for c in body.get("cards", [])],
            "achieve": "0"}
    table_of(server).followed = False
    return answer(server, "onChow", move)


@route("game.mahJongExHandler.discard")
def pass_move(server, request):
    return answer(server, "onDiscard", {"player": body_of(request).get("player", "")})


@route("game.mahJongExHandler.ting_card")
def ting_card(server, request):
    body = body_of(request)
    table = table_of(server)
    move = {"player": body.get("player", ""), "card": str(card_of(body)), "type": "2",
            "achieve": "0"}
    table.discarded(move["player"], card_of(body))
    if table.robot:
        return dict(move, code=200, bc=1)
    push(server, "onTing", {"player": move["player"], "achieve": "0"})
    push(server, "onPop", move)
    if move["player"] == table.uid and not together(server):
        play_opponent(server, table)
    report(server)
    return {"code": 200}


@route("game.mahJongExHandler.redouble_win")
def redouble_win(server, request):
    body = body_of(request)
    move = {"player": body.get("player", ""), "redouble": str(body.get("redouble", 0)),
            "achieve": "0"}
    return answer(server, "onRedouble", move)


@route("game.seatHandler.winner_settlement")
def winner_settlement(server, request):
    body = body_of(request)
    return {"code": 200, "winner": body.get("winner", ""), "point": str(body.get("point", 0))}


@route("game.robotHandler.need_robot")
def need_robot(server, request):
    if together(server):
        return {"code": 200, "result": False}  # the place is kept for the other client
    robot = table_player(server, OPPONENT_UID, "机器人", True)
    if server.connection:
        server.connection.robot = OPPONENT_UID
    seated = getattr(server, "seated", None)
    if seated:
        seated["players"][OPPONENT_UID] = dict(robot)
    return {"code": 200, "bc": 1, "result": True, "player": robot}


@route("game.seatHandler.leaveSeat")
def leave_seat(server, request):
    """The robot's leave frees its place at the seat (the seat is told with
    "onLeave", as when an opponent goes); the player's own ends the stay at
    it."""
    player = str(body_of(request).get("player", ""))
    getattr(server, "ready_players", set()).discard(player)
    seated = getattr(server, "seated", None)
    if seated:
        seated["players"].pop(player, None)
        if player == own_uid(server):
            server.seated = None
        else:
            push(server, "onLeave", {"player": player})
    return {"code": 200, "player": player}


route("game.seatHandler.forcedLeaveSeat")(leave_seat)
route("game.seatHandler.player_hosting")(lambda server, request: {"code": 200})
route("game.seatHandler.cancel_hosting")(lambda server, request: {"code": 200})
