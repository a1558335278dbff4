{
 "name": "HouseInterstitial",
 "layer": 5,
 "components": [
  {
   "Panel": {
    "depth": 116
   }
  },
  {
   "HouseAdView": {
    "kind": 1,
    "picture": {
     "ref": "Card/Icon",
     "component": "Texture"
    },
    "house": {
     "ref": "Card/Acorn"
    },
    "title": {
     "ref": "Card/Title",
     "component": "Label"
    },
    "closeBtn": {
     "ref": "Card/Close"
    },
    "tapArea": {
     "ref": "Card/Open"
    }
   }
  }
 ],
 "children": [
  {
   "name": "Shade",
   "layer": 5,
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "white",
      "width": 2560,
      "height": 1600,
      "depth": 0,
      "color": "#1a1a2e",
      "alpha": 0.85
     }
    },
    {
     "BoxCollider": {
      "size": [
       2560,
       1600,
       1
      ]
     }
    }
   ]
  },
  {
   "name": "Card",
   "layer": 5,
   "children": [
    {
     "name": "Frame",
     "layer": 5,
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "window_frame",
        "type": "Sliced",
        "width": 820,
        "height": 560,
        "depth": 1
       }
      }
     ]
    },
    {
     "name": "Icon",
     "layer": 5,
     "position": [
      0,
      60
     ],
     "components": [
      {
       "Texture": {
        "texture": "Texture/white",
        "width": 240,
        "height": 240,
        "depth": 2
       }
      }
     ]
    },
    {
     "name": "Acorn",
     "layer": 5,
     "position": [
      0,
      60
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "acorn",
        "width": 240,
        "height": 240,
        "depth": 3
       }
      }
     ]
    },
    {
     "name": "Title",
     "layer": 5,
     "position": [
      0,
      -110
     ],
     "components": [
      {
       "Label": {
        "text": "橡果乐园",
        "fontSize": 44,
        "depth": 3,
        "color": "#5a3b1c"
       }
      }
     ]
    },
    {
     "name": "Open",
     "layer": 5,
     "position": [
      0,
      -200
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "btn_green",
        "type": "Sliced",
        "width": 240,
        "height": 84,
        "depth": 3
       }
      },
      {
       "BoxCollider": {
        "size": [
         240,
         84,
         1
        ]
       }
      },
      {
       "Button": {
        "pressedScale": [
         0.95,
         0.95,
         1
        ]
       }
      }
     ],
     "children": [
      {
       "name": "Text",
       "layer": 5,
       "components": [
        {
         "Label": {
          "text": "看一看",
          "fontSize": 34,
          "depth": 4,
          "color": "#ffffff"
         }
        }
       ]
      }
     ]
    },
    {
     "name": "AdMark",
     "layer": 5,
     "position": [
      -350,
      240
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "badge_ad",
        "width": 64,
        "height": 36,
        "depth": 3
       }
      }
     ]
    },
    {
     "name": "Close",
     "active": false,
     "layer": 5,
     "position": [
      380,
      250
     ],
     "components": [
      {
       "Sprite": {
        "atlas": "Common",
        "sprite": "btn_close",
        "width": 96,
        "height": 96,
        "depth": 4
       }
      },
      {
       "BoxCollider": {
        "size": [
         96,
         96,
         1
        ]
       }
      },
      {
       "Button": {
        "pressedScale": [
         0.9,
         0.9,
         1
        ]
       }
      }
     ]
    }
   ]
  }
 ]
}