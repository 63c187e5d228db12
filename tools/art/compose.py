"""Putting sprites together: whole ragdolls from their parts (for previews and pictures)."""
import rig
from svgkit import num


def put(out, sprite, x, y, rot=0.0, scale=1.0):
    """Copy another drawing into `out`, centred at (x, y)."""
    t = f"translate({num(x)} {num(y)})"
    if rot:
        t += f" rotate({num(rot)})"
    if scale != 1.0:
        t += f" scale({scale:g})"
    out.open(t)
    out.items.extend(sprite.items)
    out.close()


# draw order, back to front; "b" marks the far limbs
LAYERS = [("hand", "b"), ("elbow", "b"), ("leg", "b"), ("foot", "b"), ("boot", "b"), ("hips", ""),
          ("stomach", ""), ("chest", ""), ("head", ""), ("leg", "f"), ("foot", "f"), ("boot", "f"),
          ("hand", "f"), ("elbow", "f")]


def figure(out, parts, x0, y0, angles, with_boot):
    """Append a figure to `out`; `angles` turns limbs (degrees) about their joints."""
    pos = rig.standing_pose()
    for name, side in LAYERS:
        if name == "boot" and not with_boot:
            continue
        if name not in parts:
            continue
        cx, cy = pos[name]
        if side == "b":
            cx = -cx
        transform = f"translate({num(x0 + cx)} {num(y0 + cy)})"
        # chain the rotations down the limb: the parent's turn moves the child's joint
        chain = {"leg": ["leg"], "foot": ["leg", "foot"], "boot": ["leg", "foot"],
                 "hand": ["hand"], "elbow": ["hand", "elbow"]}.get(name, [])
        rot = ""
        for link in chain:
            a = angles.get(link + side, 0)
            if not a:
                continue
            jx, jy = _joint_world(link, side, pos)
            rot += f" rotate({a} {num(jx - cx)} {num(jy - cy)})"
        out.open(transform + rot)
        out.items.extend(parts[name].items)
        out.close()


def _joint_world(link, side, pos):
    P = rig.PARTS
    joint = {"leg": "hip", "foot": "knee", "hand": "shoulder", "elbow": "elbow"}[link]
    px, py = pos[link]
    jx, jy = P[link].joints[joint]
    if side == "b":
        px = -px
    return px + jx, py + jy


