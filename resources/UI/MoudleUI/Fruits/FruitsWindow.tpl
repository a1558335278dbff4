{
  "name": "FruitsWindow",
  "layer": 5,
  "components": [
    {"Panel": {}},
    {"FruitWindow": {"svObj": {"ref": "list"}, "btnLeft": {"ref": "btnLeft", "component": "Sprite"}, "btnRight": {"ref": "btnRight", "component": "Sprite"}}}
  ],
  "children": [
    {
      "name": "bg",
      "layer": 5,
      "components": [
        {"Texture": {"texture": "Texture/bg/menu", "width": 1280, "height": 720, "depth": 0, "leftAnchor": {"screen": true, "relative": 0}, "rightAnchor": {"screen": true, "relative": 1}, "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}},
        {"BoxCollider": {"size": [1280, 720, 1]}}
      ]
    },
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
            {"Label": {"text": "识水果", "fontSize": 46, "depth": 4, "color": "#ffffff", "effect": "Outline", "effectColor": "#b05a1e", "effectDistance": [2, 2]}}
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
        {"Button": {"pressedScale": [0.9, 0.9, 1]}},
        {"CgUISeComponent": {"type": "Click1"}}
      ]
    },
    {
      "name": "btnLeft",
      "layer": 5,
      "position": [-582, -30],
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "arrow_left", "width": 112, "height": 112, "depth": 5}},
        {"BoxCollider": {"size": [112, 112, 1]}},
        {"Button": {"pressedScale": [0.9, 0.9, 1], "disabledColor": "#ffffff59"}},
        {"CgUISeComponent": {"type": "Click1"}},
        {"CgUIScrollArrow": {"scrollView": {"ref": "list/Scroll View", "component": "ScrollView"}, "side": "Left"}}
      ]
    },
    {
      "name": "btnRight",
      "layer": 5,
      "position": [582, -30],
      "components": [
        {"Sprite": {"atlas": "Common", "sprite": "arrow_right", "width": 112, "height": 112, "depth": 5}},
        {"BoxCollider": {"size": [112, 112, 1]}},
        {"Button": {"pressedScale": [0.9, 0.9, 1], "disabledColor": "#ffffff59"}},
        {"CgUISeComponent": {"type": "Click1"}},
        {"CgUIScrollArrow": {"scrollView": {"ref": "list/Scroll View", "component": "ScrollView"}, "side": "Right"}}
      ]
    },
    {
      "name": "list",
      "layer": 5,
      "position": [0, -30],
      "children": [
        {
          "name": "Scroll View",
          "layer": 5,
          "components": [
            {"Panel": {"clipping": "Clip", "clipRegion": [0, 0, 1010, 480]}},
            {"Widget": {"width": 1010, "height": 480, "depth": 1}},
            {"BoxCollider": {"size": [1010, 480, 1]}},
            {"ScrollView": {"movement": "Horizontal", "scrollWheelStep": 100, "contentPivot": "Left", "dragEffect": "MomentumAndSpring"}}
          ],
          "children": [
            {
              "name": "Grid",
              "layer": 5,
              "position": [-383, 118],
              "components": [
                {"Grid": {"arrangement": "Vertical", "cellWidth": 244, "cellHeight": 236, "maxPerLine": 2, "pivot": "TopLeft", "hideInactive": true}}
              ],
              "children": [
                {
                  "name": "Item",
                  "layer": 5,
                  "position": [0, 0],
                  "components": [
                    {"Widget": {"width": 214, "height": 214, "depth": 6}},
                    {"BoxCollider": {"size": [214, 214, 1]}},
                    {"FruitItem": {"icon": {"ref": "list/Scroll View/Grid/Item/icon", "component": "Texture"}}},
                    {"Button": {"pressedScale": [0.92, 0.92, 1]}},
                    {"CgUISeComponent": {"type": "Click1"}}
                  ],
                  "children": [
                    {
                      "name": "card",
                      "layer": 5,
                      "components": [
                        {"Sprite": {"atlas": "Common", "sprite": "card_front", "width": 214, "height": 214, "depth": 6, "type": "Sliced"}}
                      ]
                    },
                    {
                      "name": "icon",
                      "layer": 5,
                      "position": [0, 4],
                      "components": [
                        {"Texture": {"texture": "Texture/fruit/small/1", "width": 192, "height": 192, "depth": 7}}
                      ]
                    }
                  ]
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
