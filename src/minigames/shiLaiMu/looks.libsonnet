// The slimes of the strip: a name for the swatch's picture, two colours to draw it with, and the material.
local look(name, color, light, material) = { name: name, color: color, light: light, material: material };
local jelly(color, rim) = { color: color, gloss: 0.92, rim: 0.45, rimColor: rim };

[
  look('lime', '#8fdc4e', '#e6ffc8', jelly('#8fdc4e', '#eaffc8')),
  look('bubblegum', '#ff86b8', '#ffe0ee', jelly('#ff86b8', '#ffe6f2')),
  look('ocean', '#4fb0ee', '#d8f0ff', jelly('#4fb0ee', '#dff4ff')),
  look('grape', '#9d7ef0', '#ece4ff', jelly('#9d7ef0', '#efe8ff')),
  look('honey', '#ffbf3a', '#fff2c0', jelly('#ffbf3a', '#fff5cc') { metal: 0.3 }),
  look('mint', '#62dcc0', '#dcfff6', jelly('#62dcc0', '#e2fff8')),
  look('pearl', '#efeaff', '#ffffff', jelly('#f1ecff', '#ffffff') { metal: 0.45 }),
  look('galaxy', '#4a3f9e', '#b6a1ee', jelly('#4a3f9e', '#ff9be0') { emission: '#1a0c44', rim: 0.7 }),
]
