// Package mode downloads the scene root in place of the one in the first scene.
(import 'screens/root.libsonnet') { resource: 'game_scene_root/game_scene_root', package: 'game_scene_root' }
