{
  "name": "UICourse",
  "layer": 5,
  "components": [
    {
      "Panel": {}
    },
    {
      "UICourse": {
        "panel": {
          "ref": "",
          "component": "Panel"
        },
        "cube": {
          "ref": "cube",
          "component": "Sprite"
        },
        "tweenFinger": {
          "ref": "tweenFinger",
          "component": "CgTweenFinger"
        },
        "clickFinger": {
          "ref": "clickFinger"
        },
        "tip": {
          "ref": "tip",
          "component": "Label"
        },
        "allBg": {
          "ref": "allBg"
        },
        "skip": {
          "ref": "skip"
        },
        "space": 20
      }
    }
  ],
  "children": [
    {
      "name": "allBg",
      "layer": 5,
      "active": false,
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "white",
            "width": 1280,
            "height": 720,
            "depth": 0,
            "color": "#1e2a3a",
            "alpha": 0.35,
            "leftAnchor": {
              "screen": true,
              "relative": 0
            },
            "rightAnchor": {
              "screen": true,
              "relative": 1
            },
            "bottomAnchor": {
              "screen": true,
              "relative": 0
            },
            "topAnchor": {
              "screen": true,
              "relative": 1
            }
          }
        },
        {
          "BoxCollider": {
            "size": [
              1280,
              720,
              1
            ]
          }
        }
      ]
    },
    {
      "name": "cube",
      "layer": 5,
      "active": false,
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "select_frame",
            "type": "Sliced",
            "width": 200,
            "height": 200,
            "depth": 2
          }
        }
      ]
    },
    {
      "name": "tweenFinger",
      "layer": 5,
      "components": [
        {
          "CgTweenFinger": {
            "duration": 1.2,
            "replayTime": 1.6,
            "playOnceTimes": 1,
            "isLocal": true,
            "finger": {
              "ref": "tweenFinger/hand"
            }
          }
        }
      ],
      "children": [
        {
          "name": "hand",
          "layer": 5,
          "position": [
            24,
            -62
          ],
          "components": [
            {
              "Texture": {
                "texture": "Texture/guide/finger",
                "width": 140,
                "height": 140,
                "depth": 6
              }
            }
          ]
        }
      ]
    },
    {
      "name": "clickFinger",
      "layer": 5,
      "active": false,
      "children": [
        {
          "name": "hand",
          "layer": 5,
          "position": [
            24,
            -62
          ],
          "components": [
            {
              "Texture": {
                "texture": "Texture/guide/finger",
                "width": 140,
                "height": 140,
                "depth": 6
              }
            }
          ]
        }
      ]
    },
    {
      "name": "tip",
      "layer": 5,
      "active": false,
      "components": [
        {
          "Label": {
            "text": "",
            "fontSize": 34,
            "depth": 7,
            "color": "#ffffff",
            "effect": "Outline",
            "effectColor": "#b05a1e",
            "effectDistance": [
              2,
              2
            ]
          }
        }
      ]
    },
    {
      "name": "skip",
      "layer": 5,
      "active": false
    }
  ]
}
