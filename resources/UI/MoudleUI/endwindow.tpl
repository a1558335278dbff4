{
  "name": "endwindow",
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
      "children": [
        {
          "name": "frame",
          "layer": 5,
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "window_frame", "width": 780, "height": 580, "depth": 1, "type": "Sliced"}}
          ]
        },
        {
          "name": "go_nizhenban",
          "layer": 5,
          "position": [0, 0],
          "children": [
            {
              "name": "praise",
              "layer": 5,
              "position": [0, 205],
              "components": [
                {"Label": {"text": "你真棒！", "fontSize": 64, "depth": 4, "color": "#ff7a3d", "effect": "Outline", "effectColor": "#ffffff", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "sp_star",
          "layer": 5,
          "position": [0, 50],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "RatingStars5", "width": 520, "height": 140, "depth": 4}}
          ]
        },
        {
          "name": "btn_again",
          "layer": 5,
          "position": [-200, -120],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_again", "width": 150, "height": 150, "depth": 5}},
            {"BoxCollider": {"size": [150, 150, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [0, -96],
              "components": [
                {"Label": {"text": "再玩一次", "fontSize": 32, "depth": 6, "color": "#5a3b1c"}}
              ]
            }
          ]
        },
        {
          "name": "btn_ad",
          "active": false,
          "layer": 5,
          "position": [0, -120],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_video", "width": 150, "height": 150, "depth": 5}},
            {"BoxCollider": {"size": [150, 150, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}}
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [0, -96],
              "components": [
                {"Label": {"text": "看视频", "fontSize": 32, "depth": 6, "color": "#5a3b1c"}}
              ]
            }
          ]
        },
        {
          "name": "btn_return",
          "layer": 5,
          "position": [200, -120],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_home", "width": 150, "height": 150, "depth": 5}},
            {"BoxCollider": {"size": [150, 150, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [0, -96],
              "components": [
                {"Label": {"text": "回到首页", "fontSize": 32, "depth": 6, "color": "#5a3b1c"}}
              ]
            }
          ]
        }
      ]
    }
  ]
}
