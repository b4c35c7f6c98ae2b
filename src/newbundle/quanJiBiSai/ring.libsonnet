// The boxing ring under its lights, with a crowd in the dark around it, and the changing room of the lobby.
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local half = 2.7, postHeight = 1.5;
local corners = [[-half, -1.4], [half, -1.4]];
local rope(height, hue) = m.tube([[-half, height, 1.4], [-half, height, -1.4], [half, height, -1.4], [half, height, 1.4]], 0.03) { sides: 6, color: hue };

local crowd = m.group([
  local row = std.floor(i / 22), seat = i % 22, chance = std.sin(i * 12.9898 + 1) * 43758.5453 - std.floor(std.sin(i * 12.9898 + 1) * 43758.5453);
  m.group([
    m.ellipsoid([0.26, 0.34, 0.22]) { sides: 6, position: [0, 0.3, 0], color: ['#ff8f7d', '#82c4f2', '#ffcb52', '#b6a1ee', '#7fd8b6', '#fdf1dc'][i % 6] },
    m.sphere(0.19) { sides: 7, position: [0, 0.78, 0], color: ['#f6d9a8', '#e8b97e', '#c48d58'][i % 3] },
  ]) { position: [-6.3 + seat * 0.6 + 0.3 * (row % 2), 0.5 + row * 0.55 + 0.08 * chance, -4.2 - row * 0.8] }
  for i in std.range(0, 65)
]);

{
  fight: [
    stage.light(turn=-25, softness=0.25, distance=30),
    stage.backdrop('Hall', m.group([
      m.plane([40, 40]) { color: '#9d88e0' },
      m.box([30, 10, 0.4]) { position: [0, 5, -8], color: '#c9b8f5' },
      // Steps for the crowd to sit on.
      [m.box([14, 0.5, 0.8]) { position: [0, 0.25 + k * 0.55, -4.3 - k * 0.8], color: '#b6a1ee' } for k in [0, 1, 2]],
    ]), stage.matte(), [0, -0.9, 0]),
    stage.solid('Crowd', crowd, stage.clay(), [0, -0.9, 0]) { MeshRenderer+: { castsShadows: false } },
    stage.solid('Ring', m.group([
      m.box([2 * half + 0.3, 0.9, 3.1], 0.05) { position: [0, -0.45, 0], color: '#4a94d0' },
      m.box([2 * half, 0.06, 2.9], 0.02) { position: [0, -0.02, 0], color: '#d3ecfd' },
      m.box([2 * half + 0.32, 0.16, 3.12], 0.04) { position: [0, -0.55, 0], color: '#fffaf0' },
      [m.cylinder(0.08, postHeight) { sides: 10, position: [c[0], postHeight / 2, c[1]], color: '#c4cde2' } for c in corners],
      [m.cylinder(0.11, 0.8) { sides: 10, position: [c[0], 0.8, c[1]], color: if c[0] < 0 then '#dd5f53' else '#4a94d0' } for c in corners],
      [m.cylinder(0.08, postHeight) { sides: 10, position: [s * half, postHeight / 2, 1.4], color: '#c4cde2' } for s in [-1, 1]],
      rope(0.55, '#fffaf0'),
      rope(0.95, '#dd5f53'),
      rope(1.35, '#fffaf0'),
      // The emblem on the canvas.
      m.cylinder(0.75, 0.01) { sides: 24, position: [0, 0.015, -0.2], color: '#82c4f2' },
      m.extrusion(m.star(0.5, 0.24), 0.01) { position: [0, 0.025, -0.2], rotation: [90, 0, 0], color: '#fffaf0' },
    ]), stage.rubber()),
    // Beams of light from above.
    stage.solid('Beams', m.group([
      m.cylinder(0.9, 7) { topRadius: 0.15, sides: 14, position: [s * 1.6, 3.5, -0.6], rotation: [0, 0, s * 14] }
      for s in [-1, 1]
    ]), stage.glowing('#fffaf040') { transparent: true }) { MeshRenderer+: { castsShadows: false } },
  ],
  lobby: [
    stage.light(turn=-20, softness=0.3, distance=30),
    stage.backdrop('Room', m.group([
      m.plane([30, 30]) { color: '#ecc088' },
      m.box([30, 12, 0.4]) { position: [0, 6, -3], color: '#b6a1ee' },
      // Lockers along the wall.
      [m.box([0.9, 2.4, 0.5], 0.04) { position: [-4.2 + k * 1.05, 1.2, -2.6], color: ['#82c4f2', '#7fd8b6', '#ffcb52'][k % 3] } for k in std.range(0, 8) if k < 3 || k > 5],
      // A punch bag hangs on either side.
      [m.capsule(0.32, 1.3) { sides: 12, position: [s * 2.1, 1.7, -1.4], color: '#dd5f53' } for s in [-1, 1]],
      [m.cylinder(0.02, 1.3) { sides: 4, position: [s * 2.1, 3.0, -1.4], color: '#5b5878' } for s in [-1, 1]],
    ]), stage.clay(), [0, 0, 0]),
    stage.solid('Podium', m.group([
      m.cylinder(0.95, 0.3, 0.05) { sides: 24, position: [0, 0.15, 0], color: '#fffaf0' },
      m.torus(0.95, 0.05) { sides: 24, position: [0, 0.3, 0], color: '#ffcb52' },
    ]), stage.plastic()),
  ],
}
