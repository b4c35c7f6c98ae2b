// Where the cradle's parts lie, in canvas pixels from the screen's middle; the template and the drawings share it.
// The balls hang on threads from the bar, a hair apart at rest, so that a strike runs along the row ball by ball.
local rad = 3.14159265 / 180;
{
  radius: 50,
  gap: 6,
  threadLength: 320,
  restY: -120,
  barY: self.restY + self.threadLength,
  ballX(k):: 70 + (k - 2) * (2 * self.radius + self.gap),
  // The knocker swings 30 degrees either way about its pivot and meets the first ball just before it turns.
  knockerLength: 130,
  knockerRadius: 42,
  meetsAt: 29.3,
  pivot: [
    self.ballX(0) - self.radius - self.knockerRadius - self.knockerLength * std.sin(self.meetsAt * rad),
    self.restY + self.knockerLength * std.cos(self.meetsAt * rad),
  ],
  plinthTop: self.restY - self.radius - 70,
}
