// The toy figure as a ragdoll of 80 kg, and a chain that can carry it.
//
//   local ragdoll = import 'ragdoll.libsonnet';
//   ragdoll.figure(look, perBone=function(bone) { MyBone: {}, Body+: { freezePosition: 'z' } }) { position: [0, 2, 0] }
//
// It stands on its origin and faces +z, like the figure. Every bone has a Body and a collider on its own object, and
// all but the pelvis a SwingTwistJoint to their parent bone. The joints have some tone: the doll stands while most
// of its weight is taken at the head, and sinks down when let go.
local figure = import 'figure.libsonnet';

local byName = { [bone.name]: bone for bone in figure.bones };
local heightOf(name) = if name in byName then byName[name].position[1] + heightOf(byName[name].parent) else 0;
local scaleFor(headHeight) = headHeight / heightOf('Bip001 Head');
local defaultHeadHeight = 5.8;

// Painted like a crash-test dummy, so that what gets knocked about is plainly a thing.
local dummy = {
  skin: '#ffd21f',
  cheeks: self.skin,
  joints: '#3d3a50',
  shirt: '#8d93a8',
  trim: self.joints,
  trousers: '#5b5878',
  shoes: self.joints,
  hair: 'none',
};

local up = [0, 1, 0];
local down = [0, -1, 0];

// A swing about x takes the spine forwards and a hanging limb backwards. `tone` is the spring of a figure at scale 1.
local joint(axis, swing, lean, twist, tone, swingAxis=[1, 0, 0]) =
  { axis: axis, swingAxis: swingAxis, swingLimits: swing, sideLimit: lean, twistLimits: [-twist, twist], tone:: tone };
local jointOf(bone) = {
  waist: joint(up, [-15, 30], 18, 20, 90),
  chest: joint(up, [-15, 25], 15, 20, 70),
  head: joint(up, [-30, 35], 28, 45, 26),
  arm: joint(down, [-15, 150], 70, 50, 3, swingAxis=[0, 0, bone.side]),
  forearm: joint(down, [-125, 0], 8, 25, 1.5),
  hand: joint(down, [-35, 35], 25, 15, 1.5),
  thigh: joint(down, [-95, 30], 42, 20, 20),
  shin: joint(down, [0, 120], 4, 6, 20),
  foot: joint(down, [-25, 35], 12, 12, 16),
}[bone.kind];

local colliderOf(bone) =
  local from = bone.shape.from, to = bone.shape.to;
  local span = [std.abs(to[i] - from[i]) for i in [0, 1, 2]];
  local longest = std.foldl(std.max, span, 0);
  // The waist is slimmed to stay clear of the thighs.
  local radius = bone.shape.radius * (if bone.kind == 'waist' then 0.8 else 1);
  local center = [(from[i] + to[i]) / 2 for i in [0, 1, 2]];
  if bone.kind == 'foot' then
    { BoxCollider: { center: center, size: [length + 2 * radius for length in span], friction: 0.9 } }
  else
    { CapsuleCollider: { center: center, radius: radius, height: longest + 2 * radius, axis: 'xyz'[std.find(longest, span)[0]] } };

{
  // How high the foot bones stand: a ray from one to the ground has to be longer than this.
  ankleHeight(headHeight=defaultHeadHeight):: heightOf('Bip001 L Foot') * scaleFor(headHeight),

  // `headHeight` is that of the head bone's origin, the neck. `tone` scales the joints' springs: 0 is a rag.
  // `perBone` is mixed into each bone's object, so it can add components and change these with `Body+:`.
  figure(look=dummy, perBone=function(bone) {}, headHeight=defaultHeadHeight, tone=1)::
    local scale = scaleFor(headHeight);
    local physics(bone) = colliderOf(bone) {
      Body: { mass: bone.mass, drag: 0.05, angularDrag: 0.5 },
      [if bone.parent in byName then 'SwingTwistJoint']: jointOf(bone) {
        connectedBody: '..',
        spring: self.tone * scale * tone,
        damper: self.tone * std.pow(scale, 1.5) * 0.1,
        friction: self.tone * scale * 0.02,
      },
    };
    figure.jointed(look, perBone=function(bone) physics(bone) + perBone(bone)) { name: 'Ragdoll', scale: scale },

  // Links "link0" and on, hanging down from the object's origin, where the first is tied to the scenery. Each has its
  // origin at its top. To hang something from the last, give that a joint with the link as `connectedBody`.
  chain(count, linkLength=1, linkMass=2, perLink=function(index) {}):: {
    name: 'Chain',
    children: [
      {
        name: 'link%d' % index,
        position: [0, -index * linkLength, 0],
        Body: { mass: linkMass, drag: 0.1, angularDrag: 1 },
        CapsuleCollider: { center: [0, -linkLength / 2, 0], radius: linkLength / 4, height: linkLength },
        HingeJoint: { axis: [0, 0, 1], connectedBody: if index > 0 then '../link%d' % (index - 1) },
      } + perLink(index)
      for index in std.range(0, count - 1)
    ],
  },
}
