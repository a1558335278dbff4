{
  "name": "fruitshowwindow",
  "layer": 5,
  "components": [
    {"Panel": {}},
    {"FruitShowWindow": {"GuoBtn": {"ref": "frame/GuoBtn", "component": "Sprite"}, "YueBtn": {"ref": "frame/YueBtn", "component": "Sprite"}, "ENBtn": {"ref": "frame/ENBtn", "component": "Sprite"}, "LabCN": {"ref": "frame/LabCN", "component": "Label"}, "LabEN": {"ref": "frame/LabEN", "component": "Label"}, "LabDesc": {"ref": "frame/LabDesc", "component": "Label"}, "picTex": {"ref": "frame/picTex", "component": "Texture"}}}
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
        {"Sprite": {"atlas": "Common", "sprite": "window_frame", "width": 960, "height": 600, "depth": 1, "type": "Sliced"}}
      ],
      "children": [
        {
          "name": "picBg",
          "layer": 5,
          "position": [-220, 10],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "panel_sky", "width": 420, "height": 420, "depth": 2, "type": "Sliced"}}
          ]
        },
        {
          "name": "picTex",
          "layer": 5,
          "position": [-220, 10],
          "components": [
            {"Texture": {"width": 384, "height": 384, "depth": 3}}
          ]
        },
        {
          "name": "LabCN",
          "layer": 5,
          "position": [215, 165],
          "components": [
            {"Label": {"text": "", "fontSize": 92, "depth": 4, "color": "#e2573b", "width": 420, "height": 110, "overflow": "ShrinkContent"}}
          ]
        },
        {
          "name": "LabEN",
          "layer": 5,
          "position": [215, 60],
          "components": [
            {"Label": {"text": "", "fontSize": 58, "depth": 4, "color": "#3b7de2", "width": 420, "height": 76, "overflow": "ShrinkContent"}}
          ]
        },
        {
          "name": "LabDesc",
          "layer": 5,
          "position": [215, 0],
          "components": [
            {"Label": {"text": "", "fontSize": 30, "depth": 4, "color": "#5a3b1c", "width": 420, "height": 40, "overflow": "ShrinkContent"}}
          ]
        },
        {
          "name": "GuoBtn",
          "layer": 5,
          "position": [65, -130],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_voice_cn", "width": 136, "height": 136, "depth": 6}},
            {"BoxCollider": {"size": [136, 136, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}}
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [0, -92],
              "components": [
                {"Label": {"text": "普通话", "fontSize": 30, "depth": 7, "color": "#5a3b1c"}}
              ]
            }
          ]
        },
        {
          "name": "YueBtn",
          "layer": 5,
          "position": [215, -130],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_voice_yue", "width": 136, "height": 136, "depth": 6}},
            {"BoxCollider": {"size": [136, 136, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}}
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [0, -92],
              "components": [
                {"Label": {"text": "粤语", "fontSize": 30, "depth": 7, "color": "#5a3b1c"}}
              ]
            }
          ]
        },
        {
          "name": "ENBtn",
          "layer": 5,
          "position": [365, -130],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_voice_en", "width": 136, "height": 136, "depth": 6}},
            {"BoxCollider": {"size": [136, 136, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}}
          ],
          "children": [
            {
              "name": "txt",
              "layer": 5,
              "position": [0, -92],
              "components": [
                {"Label": {"text": "English", "fontSize": 30, "depth": 7, "color": "#5a3b1c"}}
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "closeBtn",
      "layer": 5,
      "position": [440, 262],
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "btn_close", "width": 112, "height": 112, "depth": 20}},
        {"BoxCollider": {"size": [112, 112, 1]}},
        {"Button": {"pressedScale": [0.9, 0.9, 1]}},
        {"CgUISeComponent": {"type": "Click1"}}
      ]
    }
  ]
}
