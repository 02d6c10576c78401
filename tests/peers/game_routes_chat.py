"""The chat route of the fake game server (standard library only).

"game.chatHandler.chat" answers {"code": 200} and then relays the chat as
the push "onChat" {"player", "chat"} to the one client, as the server does
for the two players of a table; every scalar of the relayed chat is sent as
a string. With "chat": {"relay": false} in the server's --config nothing is
pushed.
"""

from route_table import RouteTable

HANDLERS = RouteTable()
route = HANDLERS.route


def as_strings(value):
    if isinstance(value, dict):
        return {key: as_strings(item) for key, item in value.items()}
    if isinstance(value, list):
        return [as_strings(item) for item in value]
    return str(value)


@route("game.chatHandler.chat")
def chat(server, request):
    body = request.get("body") if isinstance(request.get("body"), dict) else {}
    if server.config.get("chat", {}).get("relay", True):
        push = {"route": "onChat",
                "body": {"player": str(body.get("player", "")),
                         "chat": as_strings(body.get("chat_string", {}))}}
        connection = server.connection
        server.later(0.05, lambda: connection.send(connection.push_bytes(push)))
    return {"code": 200}
