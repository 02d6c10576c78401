"""The route registry of the fake game server and its route modules
(standard library only)."""


class RouteTable(dict):
    """Route name -> the handler that answers its requests."""

    def route(self, name):
        """Registers the decorated handler for the route."""
        def register(handler):
            self[name] = handler
            return handler
        return register
