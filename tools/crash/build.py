#!/usr/bin/env python3
"""Writes the crash mode's templates (stickmen, effects, props, vehicles) and its run scene "test".

    python3 tools/crash/build.py && python3 tools/terrain/terrain.py

Vehicles and stickmen are many similar limbs and parts, so they are generated here from a few
tables instead of typed by hand; the level comes from the terrain tool.
"""
import json
import os

from rig import stickman
import vehicle_art
from vehicle_art import SHAPES

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
TPL = os.path.join(ROOT, "assets", "templates", "crash")

PLAYER_LAYER = 9
# Vehicles weigh several stickmen (a stickman is about 9 kg), so they plough through a crowd; the
# tables below give masses and torques per unit of this factor.
VEHICLE_WEIGHT = 10
RIDER_LAYER = 10
STICK_SCALE = 2.0
VEHICLE_SCALE = 2.0


def write(rel, data):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def svg(rel, w, h, body):
    path = os.path.join(ROOT, "assets", "sprites", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
                % (w, h, w, h, body))


def sprites():
    svg("crash/oil.svg", 400, 60,
        '<ellipse cx="200" cy="34" rx="196" ry="24" fill="#1F1A24"/>'
        '<ellipse cx="196" cy="32" rx="186" ry="18" fill="#2E323A"/>'
        '<ellipse cx="140" cy="28" rx="60" ry="6" fill="#8E5BD0" opacity="0.5"/>'
        '<ellipse cx="260" cy="34" rx="40" ry="4" fill="#2BB3A8" opacity="0.45"/>')
    cells = "".join('<rect x="%d" y="%d" width="20" height="20" fill="%s"/>' % (6 + 20 * (i % 2), 6 + 20 * j,
                    "#1F1A24" if (i + j) % 2 == 0 else "#FFFFFF") for j in range(19) for i in range(2))
    svg("crash/finish.svg", 52, 400, '<rect x="3" y="3" width="46" height="394" fill="#1F1A24"/>' + cells)
    svg("crash/nitro_pad.svg", 400, 50,
        '<rect x="3" y="3" width="394" height="44" rx="10" fill="#1F1A24"/>'
        '<rect x="8" y="8" width="384" height="34" rx="7" fill="#2E3F66"/>' +
        "".join('<path d="M%d 12 L%d 25 L%d 38 L%d 38 L%d 25 L%d 12 Z" fill="#5CE1F2"/>' % (x, x + 18, x, x + 14, x + 32, x + 14)
                for x in range(30, 370, 56)))
    svg("crash/saw_post.svg", 40, 400, '<rect x="4" y="0" width="32" height="400" fill="#1F1A24"/>'
        '<rect x="9" y="0" width="22" height="400" fill="#8C96A3"/><rect x="12" y="0" width="6" height="400" fill="#FFFFFF" opacity="0.35"/>')


def particles(name, color, sprite, count, speed, size, life, gravity, end_color=None, order=45, clip=None,
              direction=90, spread=160, rate=0, looping=False):
    comps = [{"type": "ParticleSystem", "looping": looping, "duration": 0.2 if not looping else 1.0,
              "rateOverTime": rate, "bursts": [{"time": 0, "count": count}] if count else [],
              "startLifetime": life, "startSpeed": speed, "startSize": size, "startColor": color,
              "endColor": end_color or color[:7] + "00", "endSize": size[1] * 1.6, "direction": direction,
              "spread": spread, "gravityModifier": gravity, "worldSpace": True,
              "sprite": "sprites/effects/" + sprite + ".svg", "sortingOrder": order}]
    if clip:
        comps.append({"type": "SoundSource", "clip": clip, "volume": 0.7, "playOnAwake": True})
    return {"name": name, "components": comps}


def effects():
    write("templates/crash/effects/blood.json",
          particles("Blood", "#B3141E", "blood_drop", 14, [3, 9], [0.25, 0.5], [0.5, 1.0], 2.0,
                    clip="sounds/blood_splat.wav"))
    write("templates/crash/effects/dust.json",
          particles("Dust", "#D8CCB0C0", "dust", 6, [1, 3], [0.6, 1.2], [0.4, 0.8], -0.1, order=44))
    write("templates/crash/effects/smoke.json",
          particles("Smoke", "#8C96A3C0", "smoke", 8, [0.5, 2], [0.5, 1.0], [1.0, 2.0], -0.3, order=43,
                    clip="sounds/crash.wav"))
    write("templates/crash/effects/stick_fire.json",
          particles("StickFire", "#F28C28", "flame", 0, [1, 3], [0.3, 0.6], [0.3, 0.6], -0.8, rate=30,
                    looping=True, order=46, spread=30))
    write("templates/crash/effects/vehicle_fire.json",
          particles("VehicleFire", "#F28C28", "flame", 0, [1, 4], [0.5, 1.0], [0.3, 0.7], -0.8, rate=40,
                    looping=True, order=46, spread=40))
    write("templates/crash/effects/hit_fire.json",
          particles("HitFire", "#F6C945", "muzzle_flash", 3, [2, 4], [0.8, 1.4], [0.1, 0.2], 0, direction=0,
                    spread=20, clip="sounds/shot.wav"))
    write("templates/crash/effects/explosion.json",
          particles("Explosion", "#F28C28", "explosion", 10, [4, 10], [1.5, 3.0], [0.4, 0.8], 0, order=47,
                    spread=360, clip="sounds/explosion.wav"))
    write("templates/crash/effects/bullet.json", {
        "name": "Shell", "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/effects/spark.svg", "color": "#F6C945", "sortingOrder": 48},
            {"type": "RigidBody2D", "mass": 0.5, "gravityScale": 0, "collisionDetection": "Continuous"},
            {"type": "CircleCollider2D", "radius": 0.15},
            {"type": "Bullet"}]})


def stick_template(name, pose, *, frozen=True, seated=False, walker=False, trigger=True):
    root = "Stickman"
    limbs, _ = stickman(root, pose, path_prefix=root)
    comps = [{"type": "Enemy", "noStatic": not frozen, "sedan": seated, "anim": walker}]
    if trigger:
        comps.append({"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 2.0], "offset": [0, 0.2]})
    if walker:
        comps = [{"type": "RigidBody2D", "mass": 2, "freezeRotation": True},
                 {"type": "CapsuleCollider2D", "size": [0.5, 1.7], "offset": [0, 0.25]}] + comps + [
                    {"type": "Enemy_run", "speed": 1.15}]
    return {"name": root, "tag": "Enemy", "scale": STICK_SCALE, "components": comps, "children": [limbs]}


def stickmen():
    write("templates/crash/stickmen/standing.json", stick_template("Stickman", "standing"))
    write("templates/crash/stickmen/cheering.json", stick_template("Stickman", "cheering"))
    write("templates/crash/stickmen/seated.json", stick_template("Stickman", "sitting", frozen=False, seated=True,
                                                                 trigger=False))
    write("templates/crash/stickmen/walker.json", stick_template("Stickman", "standing", frozen=True, walker=True))


def props():
    write("templates/crash/props/saw.json", {
        "name": "Saw", "children": [
            {"name": "Post", "position": [0, 3.3], "scale": [1, 1.6], "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/crash/saw_post.svg", "sortingOrder": 3}]},
            {"name": "Blade", "tag": "Saw", "position": [0, 6.8], "scale": 3, "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/props/saw_blade.svg", "sortingOrder": 4},
                {"type": "RigidBody2D", "bodyType": "Kinematic"},
                {"type": "CircleCollider2D", "radius": 0.55}]}]})
    write("templates/crash/props/oil.json", {
        "name": "Oil", "tag": "Oil", "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/crash/oil.svg", "sortingOrder": 7},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [4, 1.2], "offset": [0, 0.4]}]})
    write("templates/crash/props/finish.json", {
        "name": "Finish", "tag": "Finish", "position": [0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/crash/finish.svg", "sortingOrder": 3},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 30]}]})
    write("templates/crash/props/nitro_pad.json", {
        "name": "NitroPad", "tag": "Nitro", "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/crash/nitro_pad.svg", "sortingOrder": 7},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [4, 2], "offset": [0, 0.8]},
            {"type": "Nitro", "speed": 30}]})
    write("templates/crash/props/crate.json", {
        "name": "Crate", "scale": 1.0, "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/props/crate.svg", "sortingOrder": 8},
            {"type": "RigidBody2D", "mass": 0.5},
            {"type": "BoxCollider2D", "size": [0.95, 0.95], "friction": 0.6}]})


# --- vehicles -------------------------------------------------------------------------------------

def rider(root, body_path, seat, poses=("sitting", "standing", "lying")):
    """The rider's pose switch: one stickman a pose, held to the vehicle's body by fixed joints."""
    pose_objects = []
    for i, pose in enumerate(poses):
        name = "Pose%d" % i
        prefix = "%s/Rider/%s" % (root, name)
        limbs, paths = stickman(name, pose, path_prefix=prefix, tag="Enemy", layer=RIDER_LAYER, sort_base=50,
                                limits_slack=8)
        hips = limbs
        hips["components"].append({"type": "FixedJoint2D", "connectedBody": body_path + ":RigidBody2D"})
        # the chest is pinned too, so the rider keeps its pose until released
        for node in hips["children"]:
            if node["name"] == "spine2a":
                for n2 in node["children"]:
                    if n2["name"] == "spine1":
                        n2["components"].append({"type": "FixedJoint2D", "connectedBody": body_path + ":RigidBody2D"})
        off = seat[pose]
        pose_objects.append({"name": name, "active": i == 0, "layer": RIDER_LAYER, "position": [off[0], off[1]],
                             "rotation": off[2] if len(off) > 2 else 0, "scale": 0.8,
                             "components": [{"type": "Enemy", "noStatic": True, "sedan": True, "hang": True}],
                             "children": [limbs]})
    return {"name": "Rider", "components": [
        {"type": "PlayerPose", "_pose": ["%s/Rider/Pose%d" % (root, i) for i in range(len(poses))]}],
        "children": pose_objects}


def vehicle(key, title, *, body_sprite, body_path_pts, wheel_sprite, wheel_r, wheels, parts, seat, mass, wheel_mass,
            speedF, speedB, torqueF, torqueB, step, suspension=(4.0, 0.7), extra_children=(), body_extra=(),
            controller_extra=None, engine_clip="sounds/engine_loop.wav", traction=(True, True), friction=1.0):
    root = title
    body_path = root + "/Body"
    mass, wheel_mass = mass * VEHICLE_WEIGHT, wheel_mass * VEHICLE_WEIGHT
    torqueF, torqueB = torqueF * VEHICLE_WEIGHT, torqueB * VEHICLE_WEIGHT
    ctrl = {"type": "carController", "speedF": speedF, "speedB": speedB, "torqueF": torqueF, "torqueB": torqueB, "stepSpeed": step,
            "TractionFront": traction[0], "TractionBack": traction[1]}
    if controller_extra:
        ctrl.update(controller_extra)
    body = {"name": "Body", "tag": "Vechicle", "layer": PLAYER_LAYER, "components": [
        {"type": "SpriteRenderer", "sprite": body_sprite, "sortingOrder": 40},
        {"type": "RigidBody2D", "mass": mass, "angularDrag": 0.5, "centerOfMass": [0, -0.35], "autoCenterOfMass": False},
        {"type": "PolygonCollider2D", "paths": [body_path_pts], "friction": 0.6},
        {"type": "SoundSource", "clip": engine_clip, "loop": True, "volume": 0.5, "playOnAwake": True},
    ] + list(body_extra), "children": list(extra_children)}
    children = [body]
    joints = []
    for i, (wname, x, y) in enumerate(wheels):
        children.append({"name": wname, "tag": "Vechicle", "layer": PLAYER_LAYER, "position": [x, y], "components": [
            {"type": "SpriteRenderer", "sprite": wheel_sprite, "sortingOrder": 42},
            {"type": "RigidBody2D", "mass": wheel_mass, "angularDrag": 0.2},
            {"type": "CircleCollider2D", "radius": wheel_r, "friction": friction},
            {"type": "ChassisConnect"}]})
        joints.append({"type": "WheelJoint2D", "connectedBody": "%s/%s:RigidBody2D" % (root, wname),
                       "anchor": [x, y], "suspension": {"frequency": suspension[0], "dampingRatio": suspension[1],
                                                        "angle": 90}, "useMotor": False})
    body["components"][2:2] = joints
    # the driven joints are the body's first two wheel joints (front, back)
    body["components"].append(ctrl)
    for pname, sprite, x, y, size, pmass in parts:
        # a crate picture (1 unit) is scaled to the part's size; other part pictures have it already
        crate = sprite.endswith("crate.svg")
        children.append({"name": pname, "tag": "Vechicle", "layer": PLAYER_LAYER, "position": [x, y],
                         "scale": [size[0], size[1]] if crate else 1, "components": [
            {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 44},
            {"type": "RigidBody2D", "mass": pmass, "angularDrag": 0.3},
            {"type": "BoxCollider2D", "size": [0.95, 0.95] if crate else size, "friction": 0.6},
            {"type": "FixedJoint2D", "connectedBody": body_path + ":RigidBody2D"},
            {"type": "Chassis"}]})
    children.append(rider(root, body_path, seat))
    return {"name": root, "scale": VEHICLE_SCALE, "children": children}


V = "sprites/vehicles/"
SEAT_CAR1 = {"sitting": (-0.25, -0.05), "standing": (-0.35, 1.22), "lying": (0.1, 0.86)}
SEAT_CAR2 = {"sitting": (-0.05, 0.05), "standing": (-1.2, 0.95), "lying": (-0.9, 0.55)}
SEAT_TANK = {"sitting": (-0.3, 0.75), "standing": (-0.3, 1.35), "lying": (-0.2, 1.0)}

ROOF_BOX = ("Roof Box", "sprites/props/crate.svg", -0.6, 0.89, [0.42, 0.42], 0.05)


def vehicles():
    cv = "sprites/crash/vehicles/"
    vehicle_art.build(ROOT)
    hatchback = vehicle("car", "Hatchback", body_sprite=V + "car1_body.svg",
                        body_path_pts=[[-1.76, -0.36], [1.78, -0.36], [1.8, 0.04], [0.95, 0.14], [0.45, 0.62],
                                       [-1.45, 0.66], [-1.78, 0.26]],
                        wheel_sprite=V + "car1_wheel.svg", wheel_r=0.38,
                        wheels=[("Front Wheel", 1.12, -0.42), ("Back Wheel", -1.12, -0.42)],
                        parts=[("Roof Box", "sprites/props/crate.svg", -0.6, 0.9, [0.42, 0.42], 0.05)],
                        seat=SEAT_CAR1, mass=10, wheel_mass=1.0, speedF=340, speedB=-900, torqueF=600,
                        torqueB=500, step=10)
    pickup = vehicle("pickup", "Pickup", body_sprite=V + "car2_body.svg",
                     body_path_pts=[[-2.08, -0.5], [2.08, -0.5], [2.1, 0.05], [1.2, 0.2], [0.7, 0.8],
                                    [-0.3, 0.82], [-0.4, 0.15], [-2.08, 0.15]],
                     wheel_sprite=V + "car2_wheel.svg", wheel_r=0.48,
                     wheels=[("Front Wheel", 1.32, -0.5), ("Back Wheel", -1.28, -0.5)],
                     parts=[("Roof Light", "sprites/props/crate.svg", 0.2, 0.95, [0.3, 0.3], 0.04)],
                     seat=SEAT_CAR2, mass=14, wheel_mass=1.4, speedF=320, speedB=-800, torqueF=900,
                     torqueB=700, step=10, suspension=(3.0, 0.6))
    scooter = vehicle("scooter", "Scooter", body_sprite=cv + "scooter_body.svg", body_path_pts=SHAPES["scooter"],
                      wheel_sprite=cv + "scooter_wheel.svg", wheel_r=0.34,
                      wheels=[("Front Wheel", 0.85, -0.3), ("Back Wheel", -0.8, -0.3)],
                      parts=[("Mirror", "sprites/props/crate.svg", 0.85, 0.75, [0.2, 0.2], 0.03)],
                      seat={"sitting": (-0.45, 0.5), "standing": (0.0, 0.72), "lying": (-0.3, 0.55)},
                      mass=5, wheel_mass=0.6, speedF=320, speedB=-700, torqueF=260, torqueB=220, engine_clip="sounds/engine_buzz.wav", step=10,
                      suspension=(5.0, 0.7))
    monster = vehicle("monster", "Monster Truck", body_sprite=cv + "monster_body.svg", body_path_pts=SHAPES["monster"],
                      wheel_sprite=cv + "monster_wheel.svg", wheel_r=0.8,
                      wheels=[("Front Wheel", 1.35, -0.85), ("Back Wheel", -1.35, -0.85)],
                      parts=[("Roof Lights", "sprites/props/crate.svg", 0.0, 1.05, [0.5, 0.2], 0.05)],
                      seat={"sitting": (-0.15, 0.3), "standing": (0.0, 1.48), "lying": (0.0, 1.12)},
                      mass=18, wheel_mass=2.5, speedF=200, speedB=-500, torqueF=1400, torqueB=1200, engine_clip="sounds/engine_big.wav", step=8,
                      suspension=(2.5, 0.6))
    van = vehicle("van", "Van", body_sprite=cv + "van_body.svg", body_path_pts=SHAPES["van"],
                  wheel_sprite=cv + "van_wheel.svg", wheel_r=0.45,
                  wheels=[("Front Wheel", 1.6, -0.72), ("Back Wheel", -1.6, -0.72)],
                  parts=[("Roof Rack", "sprites/props/crate.svg", -1.0, 1.15, [0.45, 0.45], 0.05)],
                  seat={"sitting": (1.45, 0.3), "standing": (0.0, 1.5), "lying": (0.2, 1.15)},
                  mass=20, wheel_mass=1.6, speedF=300, speedB=-700, torqueF=1500, torqueB=1200, engine_clip="sounds/engine_big.wav", step=10,
                  suspension=(3.0, 0.6))
    tub = vehicle("tub", "Bathtub", body_sprite=cv + "tub_body.svg", body_path_pts=SHAPES["tub"],
                  wheel_sprite=cv + "tub_wheel.svg", wheel_r=0.32,
                  wheels=[("Front Wheel", 0.95, -0.55), ("Back Wheel", -0.95, -0.55)],
                  parts=[("Tap", "sprites/props/crate.svg", 1.3, 0.95, [0.25, 0.12], 0.03)],
                  seat={"sitting": (-0.2, 0.45), "standing": (0.0, 0.72), "lying": (0.0, 0.72)},
                  mass=7, wheel_mass=0.7, speedF=300, speedB=-700, torqueF=420, torqueB=350, step=10,
                  suspension=(4.0, 0.7))
    tank = vehicle("tank", "Tank", body_sprite=V + "tank_body.svg",
                   body_path_pts=[[-2.25, -0.75], [2.25, -0.75], [2.3, -0.1], [1.4, 0.35], [0.6, 0.8],
                                  [-0.9, 0.8], [-1.6, 0.35], [-2.3, -0.1]],
                   wheel_sprite=V + "tank_wheel.svg", wheel_r=0.3,
                   wheels=[("Front Wheel", 1.56, -0.62), ("Back Wheel", -1.56, -0.62),
                           ("Wheel 2", 0.78, -0.62), ("Wheel 3", 0, -0.62), ("Wheel 4", -0.78, -0.62)],
                   parts=[("Hatch", V + "tank_hatch.svg", -0.3, 0.74, [0.44, 0.16], 0.04)],
                   seat=SEAT_TANK, mass=30, wheel_mass=1.5, speedF=300, speedB=-600, torqueF=3600,
                   torqueB=2500, engine_clip="sounds/engine_big.wav", step=8, friction=1.3, suspension=(5.0, 0.8), controller_extra={"isFire": True},
                   extra_children=[{"name": "Barrel", "position": [1.63, 0.42], "components": [
                       {"type": "SpriteRenderer", "sprite": V + "tank_barrel.svg", "sortingOrder": 39}],
                       "children": [{"name": "Muzzle", "position": [1.15, 0], "components": [
                           {"type": "SoundSource", "clip": "sounds/shot.wav", "playOnAwake": False},
                           {"type": "Panzer"}]}]}])
    nitro = vehicle("nitro", "Nitro Car", body_sprite=cv + "nitro_body.svg", body_path_pts=SHAPES["nitro"],
                    wheel_sprite=cv + "nitro_wheel.svg", wheel_r=0.36,
                    wheels=[("Front Wheel", 1.3, -0.38), ("Back Wheel", -1.3, -0.38)],
                    parts=[("Spoiler Lamp", "sprites/props/crate.svg", -1.9, 0.62, [0.2, 0.15], 0.03)],
                    seat={"sitting": (-0.35, 0.12), "standing": (-0.3, 1.0), "lying": (-0.1, 0.66)},
                    mass=9, wheel_mass=0.9, speedF=380, speedB=-900, torqueF=750, torqueB=600, engine_clip="sounds/engine_buzz.wav", step=10,
                    controller_extra={"isNitro": True},
                    body_extra=[{"type": "CarNitro", "_nitro": "Nitro Car/Body/Flame"}],
                    extra_children=[{"name": "Flame", "position": [-2.45, -0.1], "rotation": 90, "components": [
                        {"type": "SpriteRenderer", "sprite": "sprites/effects/flame.svg", "sortingOrder": 38}]}])
    tnt_crates = [{"name": "TNT %d" % i, "position": [x, 0.5], "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/props/tnt.svg", "sortingOrder": 41}]} for i, x in enumerate((0.2, 1.0))]
    tnt = vehicle("tnt", "TNT Cart", body_sprite=cv + "tnt_body.svg", body_path_pts=SHAPES["tnt"],
                  wheel_sprite=cv + "tnt_wheel.svg", wheel_r=0.34,
                  wheels=[("Front Wheel", 1.25, -0.35), ("Back Wheel", -1.25, -0.35)],
                  parts=[("Fuse Box", "sprites/props/crate.svg", -1.55, 0.55, [0.25, 0.25], 0.03)],
                  seat={"sitting": (-1.0, 0.45), "standing": (-1.0, 0.6), "lying": (-0.6, 0.28)},
                  mass=10, wheel_mass=0.9, speedF=320, speedB=-800, torqueF=1000, torqueB=700, step=10,
                  body_extra=[{"type": "TntVehicle"}], extra_children=tnt_crates)
    out = [hatchback, pickup, scooter, monster, van, tub, tank, nitro, tnt]
    names = []
    for i, v in enumerate(out):
        name = "%d_%s" % (i, v["name"].lower().replace(" ", "_"))
        write("templates/crash/vehicles/%s.json" % name, v)
        names.append("crash/vehicles/" + name)
    write("templates/crash/vehicles/ai_van.json", ai_vehicle())
    return names


def ai_vehicle():
    """A light van that drives itself slowly to the left, into the player's way: one of the player's
    vehicles shoves it aside."""
    root = "AI Van"
    # it faces and drives left: the picture mirrored, the outline too
    children = [{"name": "Body", "tag": "Vechicle", "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/crash/vehicles/van_body.svg", "sortingOrder": 30,
         "color": "#DDE3EA", "flipX": True},
        {"type": "RigidBody2D", "mass": 40, "angularDrag": 0.5},
        {"type": "PolygonCollider2D", "paths": [[(-x, y) for x, y in reversed(SHAPES["van"])]], "friction": 0.6}]}]
    joints = []
    for wname, x in (("Front Wheel", -1.6), ("Back Wheel", 1.6)):
        children.append({"name": wname, "tag": "Vechicle", "position": [x, -0.72], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/crash/vehicles/van_wheel.svg", "sortingOrder": 32, "flipX": True},
            {"type": "RigidBody2D", "mass": 3, "angularDrag": 0.2},
            {"type": "CircleCollider2D", "radius": 0.45, "friction": 1.0}]})
        joints.append({"type": "WheelJoint2D", "connectedBody": "%s/%s:RigidBody2D" % (root, wname),
                       "anchor": [x, -0.72], "suspension": {"frequency": 3.0, "dampingRatio": 0.6, "angle": 90}})
    children[0]["components"] += joints + [{"type": "carControllerAi", "speedF": 60, "stepSpeed": 4, "torqueF": 1800}]
    return {"name": root, "scale": VEHICLE_SCALE, "children": children}


# --- the run scene ----------------------------------------------------------------------------------

WORDS = {
    "crash.hint_start": ("Hold GAS to start!", "Жми ГАЗ, чтобы начать!"),
    "crash.rider_pose": ("Rider pose", "Поза"),
    "crash.score": ("SCORE", "ОЧКИ"),
    "crash.paused": ("PAUSED", "ПАУЗА"),
    "crash.resume": ("RESUME", "ДАЛЬШЕ"),
    "crash.settings": ("SETTINGS", "НАСТРОЙКИ"),
    "crash.menu": ("MENU", "МЕНЮ"),
    "crash.restart": ("RESTART", "ЗАНОВО"),
    "crash.zoom": ("Zoom", "Масштаб"),
    "crash.slow_motion": ("Slow motion", "Замедление"),
    "crash.blood": ("Blood", "Кровь"),
    "crash.next_run_note": ("Zoom and slow motion act from the next run", "Масштаб и замедление - со следующего заезда"),
    "crash.ok": ("OK", "ОК"),
    "crash.reset_all": ("RESET ALL", "СБРОСИТЬ ВСЁ"),
    "crash.reset_all_q": ("RESET ALL?", "СБРОСИТЬ ВСЁ?"),
    "crash.reset_warn": ("Deletes the coins and progress of EVERY mode.", "Удалит монеты и успехи ВСЕХ режимов."),
    "crash.delete": ("DELETE", "УДАЛИТЬ"),
    "crash.keep": ("KEEP", "ОСТАВИТЬ"),
    "crash.run_over": ("RUN OVER", "ЗАЕЗД ОКОНЧЕН"),
    "crash.hits": ("Hits", "Удары"),
    "crash.fractures": ("Fractures", "Переломы"),
    "crash.torn_limbs": ("Torn limbs", "Оторвано"),
    "crash.air_time": ("Air time", "В полёте"),
    "crash.again": ("AGAIN", "ЕЩЁ РАЗ"),
    "crash.coins": ("Coins", "Монеты"),
    "crash.fracture": ("FRACTURE", "ПЕРЕЛОМ"),
    "crash.limb_off": ("LIMB OFF", "ОТОРВАЛО"),
}
KEY_OF = {en: key for key, (en, ru) in WORDS.items()}


def lang_file():
    from xml.sax.saxutils import quoteattr
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Data>"]
    for key, (en, ru) in WORDS.items():
        lines.append("  <EN Key=%s Word=%s/>" % (quoteattr(key), quoteattr(en)))
        lines.append("  <RU Key=%s Word=%s/>" % (quoteattr(key), quoteattr(ru)))
    lines.append("</Data>")
    path = os.path.join(ROOT, "assets", "lang", "crash.xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def localized(node, s):
    """Puts the language table's word on a label whose English text is `s`."""
    if s in KEY_OF:
        node["components"].append({"type": "LocaleString", "Key": KEY_OF[s]})
    return node


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    return r


def text(name, s, anchor, pos, size, font=30, color="#FFFFFF", align="MiddleCenter", bold=True):
    return localized({"name": name, "components": [rect(anchor, pos, size),
                                                   {"type": "UiText", "text": s, "fontSize": font, "color": color,
                                                    "alignment": align, "bold": bold}]}, s)


def button(name, label, anchor, pos, calls, colour="green", size=(260, 84)):
    return localized({"template": "shell/text_button", "name": name, "components": [
        rect(anchor, pos, size), {"type": "UiImage", "sprite": "sprites/ui/button_%s.svg" % colour},
        {"type": "Button", "onClick": calls}],
        "children": [{"name": "Label", "components": [{"type": "UiText", "text": label}]}]}, label)


def icon(name, sprite, anchor, pos, calls, size=92):
    return {"template": "shell/icon_button", "name": name, "components": [
        rect(anchor, pos, (size, size)), {"type": "UiImage", "sprite": "sprites/ui/icons/%s.svg" % sprite},
        {"type": "Button", "onClick": calls}]}


def pad(name, sprite, button_name, anchor, pos, size=150, extra=(), fill="None"):
    return {"name": name, "components": [rect(anchor, pos, (size, size)),
                                         {"type": "UiImage", "sprite": "sprites/ui/icons/%s.svg" % sprite,
                                          "fillMethod": fill},
                                         {"type": "VirtualButton", "buttonName": button_name}] + list(extra)}


def call(target, type_, method, arg=None):
    c = {"target": target, "type": type_, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def show(path, on=True):
    return {"target": "Canvas", "type": "PanelSwitch", "method": "Show" if on else "Hide", "arg": path}


def slider(name, label, y, lo, hi, method, whole=False):
    base = "Canvas/Settings/Board/" + name
    return {"name": name, "components": [rect((0.5, 0.5), (60, y), (400, 40))], "children": [
        text("Caption", label, (0, 0.5), (-150, 0), (260, 40), 28, "#2E3F66", "MiddleRight"),
        {"name": "Track", "components": [rect(stretch=True), {"type": "UiImage", "sprite": "sprites/ui/slider_track.svg"},
                                         {"type": "Slider", "minValue": lo, "maxValue": hi, "wholeNumbers": whole,
                                          "fillRect": base + "/Track/Fill:RectTransform",
                                          "handleRect": base + "/Track/Handle:RectTransform",
                                          "onValueChanged": [call("Manager", "GameSettings", method)]}],
         "children": [
             {"name": "Fill", "components": [rect((0, 0), (0, 0), (0, 0), stretch=True),
                                             {"type": "UiImage", "color": "#4CB050", "raycastTarget": False}]},
             {"name": "Handle", "components": [rect((0, 0.5), (0, 0), (56, 56)),
                                               {"type": "UiImage", "sprite": "sprites/ui/slider_knob.svg",
                                                "raycastTarget": False}]}]}]}


def panel(name, title, size, children, active=False, dark=False):
    return {"name": name, "active": active, "components": [rect(stretch=True),
                                                           {"type": "UiImage", "color": "#00000080"}],
            "children": [{"name": "Board", "components": [
                rect((0.5, 0.5), (0, 0), size),
                {"type": "UiImage", "sprite": "sprites/ui/panel_dark.svg" if dark else "sprites/ui/panel.svg"}],
                "children": [text("Title", title, (0.5, 1), (0, -44), (size[0] - 60, 60), 42,
                                  "#FFFFFF" if dark else "#2E3F66")] + children}]}


def score_row(name, label, y, field_text):
    return [text(name + "Label", label, (0.5, 0.5), (-120, y), (300, 44), 30, "#C9CED6", "MiddleLeft", False),
            text(name, field_text, (0.5, 0.5), (150, y), (280, 44), 32, "#FFFFFF", "MiddleRight")]


def scene(level_templates, vehicle_templates):
    clouds = [{"name": "Cloud%d" % i, "position": [x, y, 0], "scale": s, "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/ground/cloud.svg", "sortingOrder": -40, "color": "#FFFFFFE0"},
        {"type": "Mover", "speed": 0.6 + 0.2 * i, "direction": [-1, 0, 0]}]}
        for i, (x, y, s) in enumerate([(-20, 22, 4), (30, 26, 5), (80, 20, 3.5), (130, 28, 6), (190, 24, 4.5),
                                       (250, 30, 5), (320, 22, 4), (390, 27, 5.5)])]
    far = [{"name": "Far%d" % i, "position": [i * 60 - 60, 3, 0], "scale": [3, 3], "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/ground/%s/backdrop.svg" % m, "sortingOrder": -30 - k,
         "color": c}]} for k, (m, c) in enumerate([("meadow", "#FFFFFF"), ("snow", "#C9DAEAFF"), ("desert", "#EBC97AFF")])
        for i in range(12)]
    layers = []
    for k, (m, c, y, sc, base) in enumerate([("meadow", "#BFD9B0FF", -2, 2.4, "#7FAE68"),
                                             ("snow", "#B4C8E0FF", 4, 3.2, "#9DB0C8"),
                                             ("desert", "#C9B7A0FF", 9, 4.0, "#B79A74")]):
        # a plain band under each row of hills, so a camera low in the level never sees below them
        foot = y - 2 * sc + 0.3
        band = {"name": "Base", "components": [
            {"type": "MeshFilter", "mesh": {"vertices": [[-400, foot], [2400, foot], [2400, -400], [-400, -400]],
                                            "triangles": [0, 3, 1, 1, 3, 2]}},
            {"type": "MeshRenderer", "color": base, "sortingOrder": -20 - k}]}
        layers.append({"name": "Layer%d" % k, "children": [band] + [
            {"name": "Hills%d" % i, "position": [i * 20 * sc - 80, y, 0], "scale": [sc, sc], "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/ground/%s/backdrop.svg" % m, "sortingOrder": -20 - k,
                 "color": c}]} for i in range(14)]})
    ui = [
        text("Coins", "0", (0, 1), (215, -40), (260, 50), 34, "#F6C945", "MiddleLeft"),
        {"name": "CoinIcon", "components": [rect((0, 1), (44, -40), (56, 56)), {"type": "UiImage", "sprite": "sprites/ui/coin.svg", "raycastTarget": False}]},
        text("Score", "0", (0.5, 1), (0, -44), (420, 64), 52, "#FFFFFF"),
        text("ScoreCaption", "SCORE", (0.5, 1), (0, -92), (300, 30), 22, "#FFFFFFB0"),
        icon("PauseButton", "pause", (1, 1), (-60, -60), [call("Manager", "IGameManager", "OnPause", True), show("Canvas/Pause")]),
        {"name": "Start", "components": [rect((0.5, 1), (0, -230), (760, 220))], "children": [
            text("Hint", "Hold GAS to start!", (0.5, 0.5), (0, 60), (700, 60), 44, "#FFFFFF"),
            text("PoseCaption", "Rider pose", (0.5, 0.5), (0, -30), (220, 40), 28, "#FFFFFFD0"),
            icon("BackPose", "arrow_left", (0.5, 0.5), (-170, -30), [call("Manager", "IGameManager", "BackPose")], 76),
            icon("NextPose", "arrow_right", (0.5, 0.5), (170, -30), [call("Manager", "IGameManager", "NextPose")], 76)]},
        pad("Brake", "brake", "Brake", (0, 0), (110, 110)),
        pad("Gas", "gas", "Jump", (1, 0), (-110, 110)),
        pad("Turn", "restart", "Turn", (0, 0), (270, 90), 110),
        # the gun's reload fills the fire button round
        pad("Fire", "power", "Boom", (1, 0), (-280, 90), 120, fill="Radial360"),
    ]
    pause = panel("Pause", "PAUSED", (560, 480), [
        button("Resume", "RESUME", (0.5, 0.5), (0, 70), [call("Manager", "IGameManager", "OnPause", False), show("Canvas/Pause", False)]),
        button("Settings", "SETTINGS", (0.5, 0.5), (0, -30), [show("Canvas/Settings")], "blue"),
        button("Menu", "MENU", (0.5, 0.5), (-140, -140), [call("Canvas", "GameMenu", "BackMenu"), call("Canvas", "GameMenu", "PlayClickSound")], "orange", (240, 84)),
        button("Restart", "RESTART", (0.5, 0.5), (140, -140), [call("Canvas", "GameMenu", "RestartGame"), call("Canvas", "GameMenu", "PlayClickSound")], "yellow", (240, 84)),
    ])
    settings = panel("Settings", "SETTINGS", (760, 560), [
        slider("Zoom", "Zoom", 100, 9, 25, "ChangeCamZoom"),
        slider("SlowMo", "Slow motion", 20, 1, 1.9, "ChangeSlowMo"),
        slider("Blood", "Blood", -60, 0, 1, "ChangeBlood", whole=True),
        text("Note", "Zoom and slow motion act from the next run", (0.5, 0.5), (0, -120), (640, 36), 22, "#4B5360", bold=False),
        button("Close", "OK", (0.5, 0.5), (150, -200), [show("Canvas/Settings", False)], "green", (220, 80)),
        button("Clear", "RESET ALL", (0.5, 0.5), (-165, -200), [show("Canvas/Confirm")], "red", (310, 80)),
    ])
    confirm = panel("Confirm", "RESET ALL?", (700, 380), [
        text("Warn", "Deletes the coins and progress of EVERY mode.", (0.5, 0.5), (0, 30), (620, 80), 28, "#B3272D"),
        button("Yes", "DELETE", (0.5, 0.5), (-140, -100), [call("Manager", "IGameManager", "ClearSave"), show("Canvas/Confirm", False)], "red", (240, 80)),
        button("No", "KEEP", (0.5, 0.5), (140, -100), [show("Canvas/Confirm", False)], "green", (240, 80)),
    ])
    table = panel("ScoreTable", "RUN OVER", (720, 600), score_row("Hits", "Hits", 150, "0") +
                  score_row("Fractures", "Fractures", 100, "0") + score_row("Limbs", "Torn limbs", 50, "0") +
                  score_row("Air", "Air time", 0, "0") + [
        {"name": "Total", "components": [rect((0.5, 0.5), (0, -70), (600, 64)),
                                         {"type": "UiText", "text": "Score: 0", "fontSize": 50, "color": "#F6C945", "bold": True},
                                         {"type": "ScoreTotal", "WithScore": True, "isCurrentScore": True}]},
        text("BalanceLabel", "Coins", (0.5, 0.5), (-120, -125), (300, 44), 30, "#C9CED6", "MiddleLeft", False),
        {"name": "Balance", "components": [rect((0.5, 0.5), (150, -125), (280, 44)),
                                           {"type": "UiText", "text": "0", "fontSize": 32, "color": "#F6C945",
                                            "alignment": "MiddleRight", "bold": True},
                                           {"type": "ScoreTotal", "_scoreLenght2": 3}]},
        button("Menu", "MENU", (0.5, 0.5), (-150, -215), [call("Canvas", "GameMenu", "BackMenu"), call("Canvas", "GameMenu", "PlayClickSound")], "orange", (240, 84)),
        button("Again", "AGAIN", (0.5, 0.5), (150, -215), [call("Canvas", "GameMenu", "RestartGame"), call("Canvas", "GameMenu", "PlayClickSound")], "green", (240, 84)),
    ], dark=True)
    T = "Canvas/ScoreTable/Board/"
    objects = [
        {"template": "shell/carrier", "name": "Carrier"},
        {"name": "Language", "components": [{"type": "LocalizationManager", "languageFile": "lang/crash.xml"}]},
        {"template": "shell/ads", "name": "Ads"},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -10], "components": [
            {"type": "Camera", "orthographicSize": 17, "backgroundColor": "#7FB2F0"},
            {"type": "Camera2DFollow", "damping": 0.35, "lookAheadFactor": 6}]},
        {"name": "Sky", "components": [{"type": "BgManger", "maincamera": "Main Camera:Camera", "CloudMesh": "Sky/Clouds:MeshRenderer",
                                        "Camera": ["#7FB2F0", "#F2B98C", "#9ED8F0", "#B7A4E0"],
                                        "Clouds": ["#FFFFFFB0", "#FFE2C8B0", "#FFFFFFB0", "#F3E6FFB0"]},
                                       {"type": "NewParallax", "_cam": "Main Camera", "_layers": ["Sky/Clouds:MeshRenderer"]}],
         "children": [{"name": "Clouds", "components": [
             {"type": "MeshFilter", "mesh": {"vertices": [[-60, 13], [60, 13], [60, 19.4], [-60, 19.4]],
                                             "uv": [[0, 1], [10, 1], [10, 0], [0, 0]], "triangles": [0, 1, 2, 0, 2, 3]}},
             {"type": "MeshRenderer", "texture": "sprites/ground/cloud.svg", "textureScale": [1, 1], "color": "#FFFFFFB0", "sortingOrder": -45}]}]},
        {"name": "Drifting Clouds", "children": clouds},
        {"name": "Backdrop", "components": [{"type": "Paralax", "_cam": "Main Camera",
                                             "layers": ["Backdrop/Layer0", "Backdrop/Layer1", "Backdrop/Layer2"]}],
         "children": layers},
        {"name": "Manager", "components": [
            {"type": "IGameManager", "_scoreTable": "Canvas/ScoreTable",
             "_txtCoins": "Canvas/Coins:UiText", "_txtcurentScore": "Canvas/Score:UiText",
             "_txtscoreUdary": T + "Hits:UiText", "_txtscorePerelomy": T + "Fractures:UiText",
             "_txtscoreBodyParts": T + "Limbs:UiText", "_txtscoreInFly": T + "Air:UiText",
             "_btnTurn": "Canvas/Turn", "_btnPanel": "Canvas/Start", "_btnFire": "Canvas/Fire",
             "_popups": "Canvas/Popups:ScorePopups"},
            {"type": "GameController"},
            {"type": "GameSettings", "_sliderCam": "Canvas/Settings/Board/Zoom/Track:Slider",
             "_sliderSlowMo": "Canvas/Settings/Board/SlowMo/Track:Slider",
             "_sliderBlood": "Canvas/Settings/Board/Blood/Track:Slider"},
            {"type": "EffectManager", "_blood": "crash/effects/blood", "_dust": "crash/effects/dust",
             "_smoke": "crash/effects/smoke", "_stickFire": "crash/effects/stick_fire",
             "_vechicleFair": "crash/effects/vehicle_fire", "_hitFire": "crash/effects/hit_fire",
             "_explosion": "crash/effects/explosion", "_bullet": "crash/effects/bullet"},
            {"type": "SoundManager", "_audioCry": ["sounds/cry1.wav", "sounds/cry2.wav", "sounds/cry3.wav"],
             "_boom": "sounds/explosion.wav"}]},
        {"name": "Levels", "components": [{"type": "LevelManager", "levels": level_templates}]},
        {"name": "Vehicles", "components": [{"type": "TransportManager", "transport": vehicle_templates}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "PanelSwitch"},
                                          {"type": "GameMenu", "_sfxClick": "sounds/click.wav"}],
         "children": [{"name": "Popups", "components": [rect(stretch=True), {"type": "ScorePopups"}]}] + ui +
         [pause, settings, confirm, table]},
    ]
    return {"mode": "crash", "settings": {"screen": {"orientation": "Landscape"},
                                          "physics": {"gravity": [0, -20], "continuous": True,
                                                      "ignoreLayerCollisions": [[PLAYER_LAYER, RIDER_LAYER]]}},
            "objects": objects}


def main():
    lang_file()
    sprites()
    effects()
    stickmen()
    props()
    vehicle_templates = vehicles()
    write("scenes/test.json", scene(["crash/levels/level1"], vehicle_templates))


if __name__ == "__main__":
    main()
