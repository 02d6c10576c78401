"""Goods, exchange, shopping and voucher routes of the fake game server
(standard library only).

The "store" member of the server's --config sets them up:

  goods      the goods records of "game.storeHandler.get_goods_config"
             (default: DEFAULT_GOODS below)
  exchanges  the records of "game.storeHandler.get_exchange_list"
             (default: DEFAULT_EXCHANGES)

"game.storeHandler.shopping_goods" {gid} buys goods priced in gold: the
player's gold is the config's "profile" "gold" (default "12000"); unknown
goods are refused with 4003 (goods not found), too little gold with 516.
"user.commonHandler.excharge_voucher" {gid, player, voucher} exchanges
vouchers: the balance is the "profile" "voucher" (default "0"); unknown goods
4003, too few vouchers 701 with an "error_msg". A purchase or exchange takes
the price off the balance in "profile", so the next profile reply shows it,
and answers {"code": 200, "gid"}. Scalars are sent as strings.
fake_game_server.py takes the handlers from HANDLERS.
"""

GOODS_NOT_EXISTS = 4003
GOLD_NOT_ENOUGH = 516
VOUCHER_CHANGE_FAILED = 701

DEFAULT_GOODS = [
    {"itemId": "8", "type": "2", "seq": "1", "rmb": "2"},
    {"itemId": "84", "type": "2", "seq": "2", "rmb": "4", "is_hot": "1"},
    {"itemId": "9", "type": "2", "seq": "3", "rmb": "10"},
    {"itemId": "1", "type": "1", "seq": "1", "rmb": "6", "strong_code": "S6", "week_code": "W6"},
    {"itemId": "61", "type": "1", "seq": "2", "rmb": "2"},
    {"itemId": "21", "type": "3", "seq": "1", "gold": "5000"},
    {"itemId": "23", "type": "3", "seq": "2", "gold": "20000", "discount": "80"},
    {"itemId": "90", "type": "7", "seq": "1", "rmb": "1"},
    {"itemId": "100", "type": "11", "seq": "1", "rmb": "6"},
    {"itemId": "101", "type": "12", "seq": "1", "rmb": "6"},
    {"itemId": "102", "type": "14", "seq": "1", "rmb": "8"},
]

DEFAULT_EXCHANGES = [
    {"itemId": "70", "type": "8", "seq": "1", "voucher": "10"},
    {"itemId": "71", "type": "8", "seq": "2", "voucher": "30"},
]


def settings(server):
    return server.config.get("store", {})


def profile(server):
    return server.config.setdefault("profile", {})


def body_of(request):
    body = request.get("body")
    return body if isinstance(body, dict) else {}


def find(records, gid):
    return next((r for r in records if str(r.get("itemId")) == str(gid)), None)


def goods_config(server, request):
    return {"code": 200, "goods_config": settings(server).get("goods", DEFAULT_GOODS)}


def exchange_list(server, request):
    return {"code": 200, "exchanges": settings(server).get("exchanges", DEFAULT_EXCHANGES)}


def spend(server, records, gid, price_key, balance_key, default_balance, short_reply):
    record = find(records, gid)
    if record is None:
        return {"code": GOODS_NOT_EXISTS}
    price = int(record.get(price_key, "0"))
    balance = int(profile(server).get(balance_key, default_balance))
    if balance < price:
        return short_reply
    profile(server)[balance_key] = str(balance - price)
    return {"code": 200, "gid": str(gid)}


def shopping_goods(server, request):
    gid = body_of(request).get("gid", "")
    return spend(server, settings(server).get("goods", DEFAULT_GOODS), gid, "gold", "gold",
                 "12000", {"code": GOLD_NOT_ENOUGH})


def excharge_voucher(server, request):
    gid = body_of(request).get("gid", "")
    return spend(server, settings(server).get("exchanges", DEFAULT_EXCHANGES), gid, "voucher",
                 "voucher", "0", {"code": VOUCHER_CHANGE_FAILED, "error_msg": "话费券不足"})


HANDLERS = {
    "game.storeHandler.get_goods_config": goods_config,
    "game.storeHandler.get_exchange_list": exchange_list,
    "game.storeHandler.shopping_goods": shopping_goods,
    "user.commonHandler.excharge_voucher": excharge_voucher,
}
