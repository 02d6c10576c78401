"""Treasure-box routes of the fake game server (standard library only).

The "treasure" member of the server's --config gives the draw:

  goods    list of item records offered (default: two gold packs)
  draw_id  the id of the prize the server has chosen (default the first's)

The goods route answers {"drawId", "goodsList"}; the draw route answers
{"code": 200, "drawId"} when the body's "drawId" is the chosen one, and
refuses any other with code 500. Every scalar is sent as a string.
"""

from route_table import RouteTable

DEFAULT_GOODS = [{"id": "8", "type": "2", "name": "一袋金币"},
                 {"id": "9", "type": "2", "name": "一箱金币"}]

HANDLERS = RouteTable()
route = HANDLERS.route


def treasure(server):
    return server.config.setdefault("treasure", {})


def chosen(server):
    goods = treasure(server).get("goods", DEFAULT_GOODS)
    return str(treasure(server).get("draw_id", goods[0]["id"] if goods else ""))


@route("game.treasureHandler.get_treasure_goods")
def treasure_goods(server, request):
    return {"code": 200, "drawId": chosen(server),
            "goodsList": treasure(server).get("goods", DEFAULT_GOODS)}


@route("game.treasureHandler.draw_treasure")
def draw_treasure(server, request):
    body = request.get("body") if isinstance(request.get("body"), dict) else {}
    if str(body.get("drawId")) != chosen(server):
        return {"code": 500}
    return {"code": 200, "drawId": chosen(server)}
