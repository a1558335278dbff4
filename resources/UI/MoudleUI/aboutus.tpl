{
  "name": "aboutus",
  "layer": 5,
  "components": [
    {"Panel": {}},
    {"AboutUsWindow": {"btnBarCode": {"ref": "frame/btnBarCode", "component": "Texture"}, "btnCopy": {"ref": "frame/btnCopy", "component": "Sprite"}}}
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
        {"Sprite": {"atlas": "Common", "sprite": "window_frame", "width": 760, "height": 580, "depth": 1, "type": "Sliced"}}
      ],
      "children": [
        {
          "name": "title",
          "layer": 5,
          "position": [0, 270],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "title_ribbon", "width": 420, "height": 112, "depth": 3, "type": "Sliced"}}
          ],
          "children": [
            {
              "name": "label",
              "layer": 5,
              "position": [0, 10],
              "components": [
                {"Label": {"text": "关注我们", "fontSize": 46, "depth": 4, "color": "#ffffff", "effect": "Outline", "effectColor": "#b05a1e", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "btnBarCode",
          "layer": 5,
          "position": [-150, -10],
          "components": [
            {"Texture": {"texture": "Texture/aboutus/qrcode", "width": 300, "height": 300, "depth": 3}},
            {"BoxCollider": {"size": [300, 300, 1]}}
          ]
        },
        {
          "name": "tip",
          "layer": 5,
          "position": [-150, -195],
          "components": [
            {"Label": {"text": "扫一扫，关注公众号", "fontSize": 30, "depth": 4, "color": "#5a3b1c"}}
          ]
        },
        {
          "name": "btnCopy",
          "layer": 5,
          "position": [180, 20],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_copy", "width": 140, "height": 140, "depth": 5}},
            {"BoxCollider": {"size": [140, 140, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ]
        },
        {
          "name": "copyTip",
          "layer": 5,
          "position": [180, -80],
          "components": [
            {"Label": {"text": "复制公众号", "fontSize": 32, "depth": 4, "color": "#5a3b1c"}}
          ]
        }
      ]
    },
    {
      "name": "closeBtn",
      "layer": 5,
      "position": [350, 260],
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "btn_close", "width": 112, "height": 112, "depth": 20}},
        {"BoxCollider": {"size": [112, 112, 1]}},
        {"Button": {"pressedScale": [0.9, 0.9, 1]}},
        {"CgUISeComponent": {"type": "Click1"}}
      ]
    }
  ]
}
