{
  "name": "CommonNextWindow",
  "layer": 5,
  "components": [
    {"Panel": {}}
  ],
  "children": [
    {
      "name": "backGround",
      "layer": 5,
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "white", "width": 1280, "height": 720, "depth": 0, "color": "#1e2a3a", "alpha": 0.55, "leftAnchor": {"screen": true, "relative": 0}, "rightAnchor": {"screen": true, "relative": 1}, "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}}
      ]
    },
    {
      "name": "obj_Parent",
      "layer": 5,
      "components": [
        {"TweenScale": {"from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.35, "method": "BounceOut", "enabled": false}}
      ],
      "children": [
        {
          "name": "frame",
          "layer": 5,
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "window_frame", "width": 640, "height": 440, "depth": 1, "type": "Sliced"}}
          ]
        },
        {
          "name": "txt",
          "layer": 5,
          "position": [0, 100],
          "components": [
            {"Label": {"text": "太棒了！", "fontSize": 60, "depth": 4, "color": "#ff7a3d", "effect": "Outline", "effectColor": "#ffffff", "effectDistance": [2, 2]}}
          ]
        },
        {
          "name": "tip",
          "layer": 5,
          "position": [0, 20],
          "components": [
            {"Label": {"text": "下一关", "fontSize": 40, "depth": 4, "color": "#5a3b1c"}}
          ]
        },
        {
          "name": "btn_again",
          "layer": 5,
          "position": [0, -110],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_next", "width": 150, "height": 150, "depth": 5}},
            {"BoxCollider": {"size": [150, 150, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ]
        }
      ]
    }
  ]
}
