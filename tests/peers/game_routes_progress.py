"""Achievement, task and sign-in routes of the fake game server (standard
library only).

The "progress" member of the server's --config holds the player's state;
every scalar is sent as a string, as the real server sends them:

  achievements  list of {"id", "status", "finish"}: the achievement list
  rewards       achievement id -> gold of its next claim (default "0")
  tasks         list of {"id", "finish"}: the task list
  task_gold     task id -> gold of its claim (default: left out)
  task_voucher  task id -> vouchers of its claim (default: left out)
  attendance    {"status", "days", "gold"}: today's sign-in state
  titles        achievement id -> the title its wearer shows
                (game_routes_account.py)

A claim of an achievement raises its "status" by one and answers with the
new state under "achievement"; a claim of a task drops it from the list. A
claim of anything not listed is refused (801 for an achievement, 9001 for a
task); the sign-in claim sets "status" to "1", and a second one is refused
with 9007. Every claim adds its gold (and a task's vouchers) to the
balances of the config's "profile" member, which the profile route shows and
the store and tournament routes spend. Pushes ("onFinishAchievement",
"onFinishTask") are sent with the server's push command.
"""

from route_table import RouteTable

HANDLERS = RouteTable()
route = HANDLERS.route


def progress(server):
    return server.config.setdefault("progress", {})


def credit(server, kind, amount):
    balances = server.config.setdefault("profile", {})
    default = "12000" if kind == "gold" else "0"
    balances[kind] = str(int(balances.get(kind, default)) + int(amount))


def body_of(request):
    body = request.get("body")
    return body if isinstance(body, dict) else {}


@route("game.taskHandler.get_achievement_list_simple")
def achievement_list(server, request):
    return {"code": 200, "achievements": progress(server).get("achievements", [])}


@route("game.taskHandler.get_achievement_reward")
def achievement_reward(server, request):
    wanted = str(body_of(request).get("achievement_id", ""))
    for record in progress(server).get("achievements", []):
        if record.get("id") == wanted:
            record["status"] = str(int(record.get("status", "0")) + 1)
            gold = progress(server).get("rewards", {}).get(wanted, "0")
            credit(server, "gold", gold)
            return {"code": 200, "achievementId": wanted, "gold": gold, "achievement": record}
    return {"code": 801}


@route("game.taskHandler.get_task_list_simple")
def task_list(server, request):
    return {"code": 200, "tasks": progress(server).get("tasks", [])}


@route("game.taskHandler.get_task_reward")
def task_reward(server, request):
    wanted = str(body_of(request).get("task_id", ""))
    tasks = progress(server).get("tasks", [])
    for record in tasks:
        if record.get("id") == wanted:
            tasks.remove(record)
            reply = {"code": 200, "taskId": wanted, "tasks": []}
            gold = progress(server).get("task_gold", {}).get(wanted)
            if gold is not None:
                reply["gold"] = gold
                credit(server, "gold", gold)
            vouchers = progress(server).get("task_voucher", {}).get(wanted)
            if vouchers is not None:
                reply["voucher"] = vouchers
                credit(server, "voucher", vouchers)
            return reply
    return {"code": 9001}


@route("game.taskHandler.daily_attendance_info")
def attendance_info(server, request):
    state = progress(server).setdefault("attendance", {"status": "0", "days": "0", "gold": "0"})
    return {"code": 200, "status": state.get("status", "0"),
            "attendance": {"days": state.get("days", "0"), "gold": state.get("gold", "0")}}


@route("game.taskHandler.get_daily_attendance_reward")
def attendance_reward(server, request):
    state = progress(server).setdefault("attendance", {"status": "0", "days": "0", "gold": "0"})
    if state.get("status") == "1":
        return {"code": 9007}
    state["status"] = "1"
    credit(server, "gold", state.get("gold", "0"))
    return {"code": 200}
