// The gear train, in canvas pixels from the screen's middle. Every gear has teeth of one size, so any two of them
// mesh; each is placed touching the one that drives it, at `towards` degrees (anticlockwise from +x) from it. A
// gear's turn per degree of crank follows from the teeth, and the phase of its teeth from its driver's, so that the
// teeth of every pair fall into each other's gaps.
local module = 24;
local pitchRadius(teeth) = teeth * module / 2;
local rad = 3.14159265 / 180;

local gears = [
  { name: 'Gear1', teeth: 18, hue: 'coral', at: [-140, -440] },
  { name: 'Gear2', teeth: 12, hue: 'sky', driver: 0, towards: 30 },
  { name: 'Gear3', teeth: 24, hue: 'honey', driver: 1, towards: 110 },
  { name: 'Gear4', teeth: 10, hue: 'mint', driver: 2, towards: 38 },
  { name: 'Gear5', teeth: 12, hue: 'lilac', driver: 2, towards: 150 },
];

local place(placed, gear) =
  if !std.objectHas(gear, 'driver') then placed + [gear { radius: pitchRadius(gear.teeth), damping: 1, phase: 0 }]
  else
    local driver = placed[gear.driver], radius = pitchRadius(gear.teeth), distance = driver.radius + radius;
    local pitch = 360 / driver.teeth;
    // How far the driver's nearest tooth lies short of the point where the two meet, in its own degrees.
    local short = std.mod(std.mod(gear.towards - driver.phase, pitch) + pitch, pitch);
    placed + [gear {
      radius: radius,
      at: [driver.at[0] + distance * std.cos(gear.towards * rad), driver.at[1] + distance * std.sin(gear.towards * rad)],
      damping: -driver.damping * driver.teeth / gear.teeth,
      phase: gear.towards + 180 + short * driver.teeth / gear.teeth + 180 / gear.teeth,
    }];

{
  module: module,
  gears: std.foldl(place, gears, []),
  // The crank's knob goes round the first gear's axle at this distance.
  crankLength: 165,
}
