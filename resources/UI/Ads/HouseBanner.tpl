{
 "name": "HouseBanner",
 "layer": 5,
 "position": [
  0,
  -405
 ],
 "components": [
  {
   "HouseAdView": {
    "kind": 0,
    "picture": {
     "ref": "Icon",
     "component": "Texture"
    },
    "house": {
     "ref": "Acorn"
    },
    "title": {
     "ref": "Title",
     "component": "Label"
    },
    "tapArea": {
     "ref": "Strip"
    }
   }
  }
 ],
 "children": [
  {
   "name": "Band",
   "layer": 5,
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "white",
      "width": 3200,
      "height": 90,
      "depth": 0,
      "color": "#fff4dc"
     }
    }
   ]
  },
  {
   "name": "Strip",
   "layer": 5,
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "panel_cream",
      "type": "Sliced",
      "width": 720,
      "height": 84,
      "depth": 1
     }
    },
    {
     "BoxCollider": {
      "size": [
       720,
       84,
       1
      ]
     }
    },
    {
     "Button": {
      "pressedScale": [
       0.98,
       0.98,
       1
      ]
     }
    }
   ]
  },
  {
   "name": "Frame",
   "layer": 5,
   "position": [
    -310,
    0
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "icon_frame",
      "width": 72,
      "height": 72,
      "depth": 2
     }
    }
   ]
  },
  {
   "name": "Icon",
   "layer": 5,
   "position": [
    -310,
    0
   ],
   "components": [
    {
     "Texture": {
      "texture": "Texture/white",
      "width": 64,
      "height": 64,
      "depth": 3
     }
    }
   ]
  },
  {
   "name": "Acorn",
   "layer": 5,
   "position": [
    -310,
    0
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "acorn",
      "width": 64,
      "height": 64,
      "depth": 4
     }
    }
   ]
  },
  {
   "name": "Title",
   "layer": 5,
   "position": [
    -250,
    0
   ],
   "components": [
    {
     "Label": {
      "text": "橡果乐园",
      "fontSize": 32,
      "depth": 4,
      "color": "#5a3b1c",
      "pivot": "Left"
     }
    }
   ]
  },
  {
   "name": "AdMark",
   "layer": 5,
   "position": [
    320,
    22
   ],
   "components": [
    {
     "Sprite": {
      "atlas": "Common",
      "sprite": "badge_ad",
      "width": 56,
      "height": 32,
      "depth": 4
     }
    }
   ]
  }
 ]
}