// The scene root holds both menus, and isNewUI chooses between them.
(import 'Main_NewUI.scene.jsonnet') { name: 'Main_OldUI' }
