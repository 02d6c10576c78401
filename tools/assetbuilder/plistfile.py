"""Writing the property lists the engine reads: XML without a DTD."""

from xml.sax.saxutils import escape


def _value(value, indent):
    pad = "  " * indent
    if isinstance(value, bool):
        return f"{pad}<true/>" if value else f"{pad}<false/>"
    if isinstance(value, int):
        return f"{pad}<integer>{value}</integer>"
    if isinstance(value, float):
        return f"{pad}<real>{value:g}</real>"
    if isinstance(value, str):
        return f"{pad}<string>{escape(value)}</string>"
    if isinstance(value, dict):
        lines = [f"{pad}<dict>"]
        for key, item in value.items():
            lines.append(f"{pad}  <key>{escape(str(key))}</key>")
            lines.append(_value(item, indent + 1))
        lines.append(f"{pad}</dict>")
        return "\n".join(lines)
    if isinstance(value, (list, tuple)):
        lines = [f"{pad}<array>"] + [_value(item, indent + 1) for item in value] + [f"{pad}</array>"]
        return "\n".join(lines)
    raise TypeError(f"no property-list form for {type(value).__name__}")


def dumps(root):
    """The document for a dictionary at the root."""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n'
            + _value(root, 0) + "\n</plist>\n")


def write(path, root):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(root))
