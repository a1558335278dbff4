{
  "name": "waitingwindow",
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
      "name": "frame",
      "layer": 5,
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "window_frame", "width": 560, "height": 360, "depth": 1, "type": "Sliced"}}
      ]
    },
    {
      "name": "acorn",
      "layer": 5,
      "position": [0, 50],
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "acorn", "width": 120, "height": 120, "depth": 3}}
      ]
    },
    {
      "name": "txt",
      "layer": 5,
      "position": [0, -70],
      "components": [
        {"Label": {"text": "请稍候……", "fontSize": 44, "depth": 4, "color": "#5a3b1c"}}
      ]
    },
    {
      "name": "btn_Close",
      "layer": 5,
      "position": [250, 150],
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "btn_close", "width": 112, "height": 112, "depth": 6}},
        {"BoxCollider": {"size": [112, 112, 1]}},
        {"Button": {"pressedScale": [0.9, 0.9, 1]}},
        {"CgUISeComponent": {"type": "Click1"}}
      ]
    }
  ]
}
