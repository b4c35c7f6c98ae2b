// The rows of the button board, from the top: the height of each row's groove, where its buttons stand from the
// board's middle, and what kind they are.
local across(count, pitch) = [(i - (count - 1) / 2) * pitch for i in std.range(0, count - 1)];

{
  rows: [
    { kind: 'arcade', y: 610, height: 270, xs: across(3, 300), hues: ['coral', 'honey', 'sky'] },
    { kind: 'lamp', y: 345, height: 236, xs: across(4, 226), hues: ['coral', 'honey', 'leaf', 'sky'] },
    { kind: 'rocker', y: 100, height: 226, xs: across(3, 300) },
    { kind: 'lever', y: -160, height: 262, xs: across(5, 180) },
    { kind: 'key', y: -420, height: 230, xs: across(4, 200), letters: ['C', 'A', 'L', 'M'] },
    { kind: 'rubber', y: -650, height: 200, xs: across(6, 150), hues: ['mint', 'lilac', 'coral', 'sky', 'honey', 'leaf'] },
  ],
}
