{
  "name": "mainScene",
  "layer": 5,
  "components": [
    {"Panel": {}},
    {"MainScenesWindow": {"listObj": {"ref": "listObj"}, "setBtn": {"ref": "mainParent/setBtn", "component": "Sprite"}, "bgmToggle": {"ref": "mainParent/bgmToggle", "component": "Toggle"}, "mainParent": {"ref": "mainParent"}, "leftBtn": {"ref": "mainParent/leftBtn", "component": "Sprite"}, "rightBtn": {"ref": "mainParent/rightBtn", "component": "Sprite"}}}
  ],
  "children": [
    {
      "name": "bg",
      "layer": 5,
      "components": [
        {"Texture": {"texture": "Texture/bg/menu", "width": 1280, "height": 720, "depth": 0, "leftAnchor": {"screen": true, "relative": 0}, "rightAnchor": {"screen": true, "relative": 1}, "bottomAnchor": {"screen": true, "relative": 0}, "topAnchor": {"screen": true, "relative": 1}}}
      ]
    },
    {
      "name": "mainParent",
      "layer": 5,
      "children": [
        {
          "name": "acorn",
          "layer": 5,
          "position": [-318, 300],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "acorn", "width": 91, "height": 100, "depth": 5}},
            {"Anchor": {"side": "Top", "pixelOffset": [-318, -60]}}
          ]
        },
        {
          "name": "title",
          "layer": 5,
          "position": [0, 292],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "title_ribbon", "width": 500, "height": 112, "depth": 3, "type": "Sliced"}},
            {"Anchor": {"side": "Top", "pixelOffset": [0, -68]}}
          ],
          "children": [
            {
              "name": "label",
              "layer": 5,
              "position": [0, 10],
              "components": [
                {"Label": {"text": "橡果乐园", "fontSize": 50, "depth": 4, "color": "#ffffff", "effect": "Outline", "effectColor": "#b05a1e", "effectDistance": [2, 2]}}
              ]
            }
          ]
        },
        {
          "name": "setBtn",
          "layer": 5,
          "position": [-560, 288],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_parent", "width": 112, "height": 112, "depth": 5}},
            {"Anchor": {"side": "TopLeft", "pixelOffset": [80, -72]}},
            {"BoxCollider": {"size": [112, 112, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ]
        },
        {
          "name": "bgmToggle",
          "layer": 5,
          "position": [560, 288],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "btn_music_off", "width": 112, "height": 112, "depth": 5}},
            {"Anchor": {"side": "TopRight", "pixelOffset": [-80, -72]}},
            {"BoxCollider": {"size": [112, 112, 1]}},
            {"Toggle": {"activeSprite": {"ref": "mainParent/bgmToggle/on", "component": "Sprite"}, "startsActive": true, "instantTween": true}},
            {"Button": {"pressedScale": [0.9, 0.9, 1]}},
            {"CgUISeComponent": {"type": "Click1"}}
          ],
          "children": [
            {
              "name": "on",
              "layer": 5,
              "components": [
                {"Sprite": {"atlas": "Common", "sprite": "btn_music_on", "width": 112, "height": 112, "depth": 6}}
              ]
            }
          ]
        },
        {
          "name": "leftBtn",
          "layer": 5,
          "position": [-582, -24],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "arrow_left", "width": 112, "height": 112, "depth": 5}},
            {"BoxCollider": {"size": [112, 112, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1], "disabledColor": "#ffffff59"}},
            {"CgUISeComponent": {"type": "Click1"}},
            {"CgUIScrollArrow": {"scrollView": {"ref": "listObj/Scroll View", "component": "ScrollView"}, "side": "Left"}}
          ]
        },
        {
          "name": "rightBtn",
          "layer": 5,
          "position": [582, -24],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "arrow_right", "width": 112, "height": 112, "depth": 5}},
            {"BoxCollider": {"size": [112, 112, 1]}},
            {"Button": {"pressedScale": [0.9, 0.9, 1], "disabledColor": "#ffffff59"}},
            {"CgUISeComponent": {"type": "Click1"}},
            {"CgUIScrollArrow": {"scrollView": {"ref": "listObj/Scroll View", "component": "ScrollView"}, "side": "Right"}}
          ]
        }
      ]
    },
    {
      "name": "listObj",
      "layer": 5,
      "position": [0, -24],
      "children": [
        {
          "name": "Scroll View",
          "layer": 5,
          "components": [
            {"Panel": {"clipping": "Clip", "clipRegion": [0, 0, 1010, 440]}},
            {"Widget": {"width": 1010, "height": 440, "depth": 1}},
            {"BoxCollider": {"size": [1010, 440, 1]}},
            {"ScrollView": {"movement": "Horizontal", "scrollWheelStep": 100, "contentPivot": "Left", "dragEffect": "MomentumAndSpring", "momentumAmount": 35}}
          ],
          "children": [
            {
              "name": "Grid",
              "layer": 5,
              "position": [-380, 0],
              "components": [
                {"Grid": {"arrangement": "Horizontal", "cellWidth": 252, "cellHeight": 330, "maxPerLine": 0, "pivot": "TopLeft", "hideInactive": true}}
              ],
              "children": [
                {
                  "name": "Item",
                  "layer": 5,
                  "position": [0, 0],
                  "components": [
                    {"Widget": {"width": 236, "height": 320, "depth": 6}},
                    {"BoxCollider": {"size": [236, 320, 1]}},
                    {"MainSceneGameItem": {"self": {"ref": "listObj/Scroll View/Grid/Item", "component": "Widget"}, "icon": {"ref": "listObj/Scroll View/Grid/Item/icon"}, "txt": {"ref": "listObj/Scroll View/Grid/Item/txt"}, "tween": {"ref": "listObj/Scroll View/Grid/Item/icon", "component": "TweenScale"}}},
                    {"Button": {"pressedScale": [0.92, 0.92, 1]}},
                    {"CgUISeComponent": {"type": "Click1"}}
                  ],
                  "children": [
                    {
                      "name": "icon",
                      "layer": 5,
                      "position": [0, 42],
                      "components": [
                        {"Sprite": {"atlas": "GameIcon", "sprite": "1", "width": 192, "height": 192, "depth": 7}},
                        {"TweenScale": {"enabled": false, "from": [1, 1, 1], "to": [1.14, 1.14, 1], "duration": 0.5, "method": "EaseInOut"}}
                      ]
                    },
                    {
                      "name": "plate",
                      "layer": 5,
                      "position": [0, -112],
                      "components": [
                        {"Sprite": {"atlas": "Common", "sprite": "rounded", "width": 226, "height": 70, "depth": 7, "color": "#fffaf0", "alpha": 0.92, "type": "Sliced"}}
                      ]
                    },
                    {
                      "name": "txt",
                      "layer": 5,
                      "position": [0, -112],
                      "components": [
                        {"Label": {"text": "识水果", "fontSize": 40, "depth": 8, "color": "#5a3b1c", "width": 214, "height": 60, "overflow": "ShrinkContent"}}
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
