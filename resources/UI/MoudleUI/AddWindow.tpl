{
  "name": "AddWindow",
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
          "name": "questionPanel",
          "layer": 5,
          "position": [0, 268],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "panel_cream", "width": 440, "height": 130, "depth": 3, "type": "Sliced"}}
          ]
        },
        {
          "name": "question",
          "layer": 5,
          "position": [0, 270],
          "components": [
            {"Label": {"text": "1+1=?", "fontSize": 86, "depth": 5, "color": "#ff7a3d", "effect": "Outline", "effectColor": "#ffffff", "effectDistance": [2, 2]}}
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
          "name": "board1",
          "layer": 5,
          "position": [-270, 24],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "panel_cream", "width": 430, "height": 330, "depth": 2, "type": "Sliced", "alpha": 0.85}}
          ]
        },
        {
          "name": "board2",
          "layer": 5,
          "position": [270, 24],
          "components": [
            {"Sprite": {"atlas": "Common", "sprite": "panel_cream", "width": 430, "height": 330, "depth": 2, "type": "Sliced", "alpha": 0.85}}
          ]
        },
        {
          "name": "plus",
          "layer": 5,
          "position": [0, 24],
          "components": [
            {"Label": {"text": "+", "fontSize": 110, "depth": 4, "color": "#ff7a3d", "effect": "Outline", "effectColor": "#ffffff", "effectDistance": [2, 2]}}
          ]
        },
        {
          "name": "candy",
          "layer": 5,
          "position": [-270, 24],
          "children": [
            {
              "name": "Grid",
              "layer": 5,
              "position": [0, 0],
              "components": [
                {"Grid": {"arrangement": "Horizontal", "cellWidth": 136, "cellHeight": 136, "maxPerLine": 3, "pivot": "Center", "hideInactive": true}}
              ],
              "children": [
                {
                  "name": "Item",
                  "layer": 5,
                  "position": [0, 0],
                  "components": [
                    {"Sprite": {"atlas": "Candy", "sprite": "1", "width": 118, "height": 118, "depth": 6}},
                    {"BoxCollider": {"size": [126, 126, 1]}},
                    {"CgListItem": {}}
                  ],
                  "children": [
                    {
                      "name": "text",
                      "active": false,
                      "layer": 5,
                      "position": [45, 45],
                      "components": [
                        {"Label": {"text": "1", "fontSize": 42, "depth": 9, "color": "#ffffff", "effect": "Outline", "effectColor": "#b4561a", "effectDistance": [2, 2]}}
                      ],
                      "children": [
                        {
                          "name": "badge",
                          "layer": 5,
                          "position": [0, 0],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "dot", "width": 64, "height": 64, "depth": 8, "color": "#ff8a3d"}}
                          ]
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
          "name": "candy2",
          "layer": 5,
          "position": [270, 24],
          "children": [
            {
              "name": "Grid",
              "layer": 5,
              "position": [0, 0],
              "components": [
                {"Grid": {"arrangement": "Horizontal", "cellWidth": 136, "cellHeight": 136, "maxPerLine": 3, "pivot": "Center", "hideInactive": true}}
              ],
              "children": [
                {
                  "name": "Item",
                  "layer": 5,
                  "position": [0, 0],
                  "components": [
                    {"Sprite": {"atlas": "Candy", "sprite": "1", "width": 118, "height": 118, "depth": 6}},
                    {"BoxCollider": {"size": [126, 126, 1]}},
                    {"CgListItem": {}}
                  ],
                  "children": [
                    {
                      "name": "text",
                      "active": false,
                      "layer": 5,
                      "position": [45, 45],
                      "components": [
                        {"Label": {"text": "1", "fontSize": 42, "depth": 9, "color": "#ffffff", "effect": "Outline", "effectColor": "#b4561a", "effectDistance": [2, 2]}}
                      ],
                      "children": [
                        {
                          "name": "badge",
                          "layer": 5,
                          "position": [0, 0],
                          "components": [
                            {"Sprite": {"atlas": "Common", "sprite": "dot", "width": 64, "height": 64, "depth": 8, "color": "#ff8a3d"}}
                          ]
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
