{
  "name": "MessageBox",
  "components": [
    {
      "CgMessagerBox": {
        "ContentNoBtn": {"ref": "NoBtnWidget/ContentNoBtn"},
        "ContentHasBtn": {"ref": "HasBtnWidget/Box/ContentHasBtn"},
        "BtnOneBtn": {"ref": "HasBtnWidget/Box/BtnOneBtn"},
        "BtnOneBtnTxt": {"ref": "HasBtnWidget/Box/BtnOneBtn/BtnOneBtnTxt"},
        "Btn1": {"ref": "HasBtnWidget/Box/Btn1"},
        "Btn1Txt": {"ref": "HasBtnWidget/Box/Btn1/Btn1Txt"},
        "Btn2": {"ref": "HasBtnWidget/Box/Btn2"},
        "Btn2Txt": {"ref": "HasBtnWidget/Box/Btn2/Btn2Txt"},
        "Bg": {"ref": "HasBtnWidget/Bg"},
        "NoBtnWidget": {"ref": "NoBtnWidget"},
        "HasBtnWidget": {"ref": "HasBtnWidget"},
        "tweener": {"ref": "HasBtnWidget/Box"}
      }
    }
  ],
  "children": [
    {
      "name": "HasBtnWidget",
      "components": [{"Widget": {"width": 660, "height": 400}}],
      "children": [
        {
          "name": "Bg",
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "white",
                "width": 2560,
                "height": 1440,
                "depth": 0,
                "color": "#1a1a2e80"
              }
            },
            {"BoxCollider": {"size": [2560, 1440, 0]}}
          ]
        },
        {
          "name": "Box",
          "components": [
            {"Widget": {"width": 660, "height": 400}},
            {
              "TweenScale": {
                "from": [0.6, 0.6, 1],
                "to": [1, 1, 1],
                "duration": 0.25,
                "method": "EaseOut",
                "enabled": false
              }
            }
          ],
          "children": [
            {
              "name": "Frame",
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "window_frame",
                    "width": 660,
                    "height": 400,
                    "depth": 1,
                    "type": "Sliced"
                  }
                },
                {"BoxCollider": {"size": [660, 400, 0]}}
              ]
            },
            {
              "name": "ContentHasBtn",
              "position": [0, 55, 0],
              "components": [
                {
                  "Label": {
                    "text": "",
                    "fontSize": 36,
                    "color": "#5a3a1eff",
                    "depth": 5,
                    "width": 560,
                    "overflow": "ResizeHeight",
                    "alignment": "Center"
                  }
                }
              ]
            },
            {
              "name": "BtnOneBtn",
              "position": [0, -110, 0],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "btn_green",
                    "width": 220,
                    "height": 100,
                    "depth": 3,
                    "type": "Sliced"
                  }
                },
                {"BoxCollider": {"size": [220, 100, 0]}},
                {"Button": {"pressedScale": [0.94, 0.94, 1]}},
                {"CgUISeComponent": {"type": "Click1"}}
              ],
              "children": [
                {
                  "name": "BtnOneBtnTxt",
                  "position": [0, 4, 0],
                  "components": [
                    {
                      "Label": {
                        "text": "好",
                        "fontSize": 34,
                        "color": "#ffffffff",
                        "depth": 4,
                        "effect": "Outline",
                        "effectColor": "#00000059",
                        "effectDistance": [1.5, 1.5]
                      }
                    }
                  ]
                }
              ]
            },
            {
              "name": "Btn1",
              "position": [-140, -110, 0],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "btn_plain",
                    "width": 220,
                    "height": 100,
                    "depth": 3,
                    "type": "Sliced"
                  }
                },
                {"BoxCollider": {"size": [220, 100, 0]}},
                {"Button": {"pressedScale": [0.94, 0.94, 1]}},
                {"CgUISeComponent": {"type": "Click1"}}
              ],
              "children": [
                {
                  "name": "Btn1Txt",
                  "position": [0, 4, 0],
                  "components": [
                    {
                      "Label": {
                        "text": "是",
                        "fontSize": 34,
                        "color": "#7a6a58ff",
                        "depth": 4,
                        "effect": "None",
                        "effectColor": "#00000059",
                        "effectDistance": [1.5, 1.5]
                      }
                    }
                  ]
                }
              ]
            },
            {
              "name": "Btn2",
              "position": [140, -110, 0],
              "components": [
                {
                  "Sprite": {
                    "atlas": "Common",
                    "sprite": "btn_green",
                    "width": 220,
                    "height": 100,
                    "depth": 3,
                    "type": "Sliced"
                  }
                },
                {"BoxCollider": {"size": [220, 100, 0]}},
                {"Button": {"pressedScale": [0.94, 0.94, 1]}},
                {"CgUISeComponent": {"type": "Click1"}}
              ],
              "children": [
                {
                  "name": "Btn2Txt",
                  "position": [0, 4, 0],
                  "components": [
                    {
                      "Label": {
                        "text": "不",
                        "fontSize": 34,
                        "color": "#ffffffff",
                        "depth": 4,
                        "effect": "Outline",
                        "effectColor": "#00000059",
                        "effectDistance": [1.5, 1.5]
                      }
                    }
                  ]
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "NoBtnWidget",
      "active": false,
      "position": [0, -262, 0],
      "components": [{"Widget": {"width": 560, "height": 100}}],
      "children": [
        {
          "name": "ToastBg",
          "components": [
            {
              "Sprite": {
                "atlas": "Common",
                "sprite": "rounded",
                "width": 560,
                "height": 96,
                "depth": 1,
                "type": "Sliced",
                "color": "#2b2b3ad9"
              }
            }
          ]
        },
        {
          "name": "ContentNoBtn",
          "position": [0, 2, 0],
          "components": [
            {
              "Label": {
                "text": "",
                "fontSize": 32,
                "color": "#ffffffff",
                "depth": 5,
                "width": 520,
                "overflow": "ResizeHeight",
                "alignment": "Center"
              }
            }
          ]
        }
      ]
    }
  ]
}
