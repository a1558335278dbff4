{
  "name": "ShuFingerWindow",
  "layer": 5,
  "components": [
    {"Panel": {}}
  ],
  "children": [
    {
      "name": "bg",
      "layer": 5,
      "components": [
        {"Texture": {"texture": "Texture/bg/number", "width": 1280, "height": 720, "depth": 0, "leftAnchor": {"screen": true, "relative": 0}, "rightAnchor": {"screen": true, "relative": 1}, "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}},
        {"BoxCollider": {"size": [1280, 720, 1]}}
      ]
    },
    {
      "name": "content",
      "layer": 5,
      "position": [0, 0],
      "components": [
        {"TweenPosition": {"enabled": false, "from": [1280, 0, 0], "to": [0, 0, 0], "duration": 0.4, "method": "EaseOut"}}
      ],
      "children": [
        {
          "name": "title",
          "layer": 5,
          "position": [0, 292],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "title_ribbon", "width": 420, "height": 112, "depth": 3, "type": "Sliced"}}
          ],
          "children": [
            {
              "name": "label",
              "layer": 5,
              "position": [0, 10],
              "components": [
                {"Label": {"text": "数手指", "fontSize": 46, "depth": 4, "color": "#ffffff", "effect": "Outline", "effectColor": "#b05a1e", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "closeBtn",
          "layer": 5,
          "position": [-560, 288],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_back", "width": 112, "height": 112, "depth": 20}},
            {"BoxCollider": {"size": [112, 112, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ]
        },
        {
          "name": "board",
          "layer": 5,
          "position": [0, 34],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "panel_cream", "width": 980, "height": 390, "depth": 2, "type": "Sliced", "alpha": 0.85}}
          ]
        },
        {
          "name": "tex",
          "layer": 5,
          "position": [0, 34],
          "components": [
            {"Texture": {"texture": "finger/1", "width": 360, "height": 360, "depth": 6}}
          ]
        },
        {
          "name": "tex_1",
          "active": false,
          "layer": 5,
          "position": [-200, 34],
          "components": [
            {"Texture": {"texture": "finger/5", "width": 360, "height": 360, "depth": 6}}
          ]
        },
        {
          "name": "tex_2",
          "active": false,
          "layer": 5,
          "position": [200, 34],
          "components": [
            {"Texture": {"texture": "finger/1", "width": 360, "height": 360, "depth": 6}}
          ]
        },
        {
          "name": "anw1",
          "layer": 5,
          "position": [-300, -262],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_orange", "width": 220, "height": 150, "depth": 10, "type": "Sliced"}},
            {"BoxCollider": {"size": [220, 150, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "lab1",
              "layer": 5,
              "position": [0, 8],
              "components": [
                {"Label": {"text": "1", "fontSize": 88, "depth": 12, "color": "#ffffff", "effect": "Outline", "effectColor": "#b4561a", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "anw2",
          "layer": 5,
          "position": [0, -262],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_blue", "width": 220, "height": 150, "depth": 10, "type": "Sliced"}},
            {"BoxCollider": {"size": [220, 150, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "lab2",
              "layer": 5,
              "position": [0, 8],
              "components": [
                {"Label": {"text": "2", "fontSize": 88, "depth": 12, "color": "#ffffff", "effect": "Outline", "effectColor": "#1f5fa8", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "anw3",
          "layer": 5,
          "position": [300, -262],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_green", "width": 220, "height": 150, "depth": 10, "type": "Sliced"}},
            {"BoxCollider": {"size": [220, 150, 1]}},
            {"Button": {"pressedScale": [0.92, 0.92, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "lab3",
              "layer": 5,
              "position": [0, 8],
              "components": [
                {"Label": {"text": "3", "fontSize": 88, "depth": 12, "color": "#ffffff", "effect": "Outline", "effectColor": "#2f7a25", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "fg",
          "active": false,
          "layer": 5,
          "position": [0, 0],
          "children": [
            {
              "name": "shield",
              "layer": 5,
              "position": [0, -262],
              "components": [
                {"Widget": {"width": 960, "height": 190, "depth": 14}},
                {"BoxCollider": {"size": [960, 190, 1]}}
              ]
            },
            {
              "name": "dui",
              "layer": 5,
              "position": [0, -262],
              "components": [
                {"Sprite": {"atlas": "Common", "sprite": "dui", "width": 170, "height": 170, "depth": 20}}
              ]
            },
            {
              "name": "cuo",
              "active": false,
              "layer": 5,
              "position": [0, -262],
              "components": [
                {"Sprite": {"atlas": "Common", "sprite": "cuo", "width": 170, "height": 170, "depth": 20}}
              ]
            }
          ]
        }
      ]
    }
  ]
}
