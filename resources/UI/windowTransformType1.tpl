{
  "name": "windowTransformType1",
  "components": [
    {"Panel": {}},
    {
      "WindowTransformType1": {"unit1": {"ref": "unit1"}, "unit2": {"ref": "unit2"}, "unit3": {"ref": "unit3"}}
    }
  ],
  "children": [
    {
      "name": "unit1",
      "position": [2300, 240, 0],
      "children": [],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "white",
            "width": 2300,
            "height": 244,
            "depth": 1,
            "color": "#ffb74dff"
          }
        },
        {"BoxCollider": {"size": [2300, 244, 0]}},
        {
          "WindowTransformType1Unit": {
            "tw1": {"ref": "unit1", "component": "TweenPosition"},
            "tw2": {"ref": "unit1", "component": "TweenBezier"}
          }
        },
        {
          "TweenPosition": {"from": [2300, 240, 0], "to": [0, 240, 0], "duration": 0.3, "method": "EaseOut", "enabled": false}
        },
        {
          "TweenBezier": {
            "from": [0, 240, 0],
            "center": [-1150, 240, 0],
            "to": [-2300, 240, 0],
            "duration": 0.3,
            "method": "EaseIn",
            "enabled": false
          }
        }
      ]
    },
    {
      "name": "unit2",
      "position": [2300, 0, 0],
      "children": [
        {
          "name": "acorn",
          "scale": [0.9, 0.9, 1],
          "components": [{"Sprite": {"atlas": "Common", "sprite": "acorn", "width": 200, "height": 220, "depth": 2}}]
        }
      ],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "white",
            "width": 2300,
            "height": 244,
            "depth": 1,
            "color": "#8ee06aff"
          }
        },
        {"BoxCollider": {"size": [2300, 244, 0]}},
        {
          "WindowTransformType1Unit": {
            "tw1": {"ref": "unit2", "component": "TweenPosition"},
            "tw2": {"ref": "unit2", "component": "TweenBezier"}
          }
        },
        {
          "TweenPosition": {"from": [2300, 0, 0], "to": [0, 0, 0], "duration": 0.3, "method": "EaseOut", "enabled": false}
        },
        {
          "TweenBezier": {
            "from": [0, 0, 0],
            "center": [-1150, 0, 0],
            "to": [-2300, 0, 0],
            "duration": 0.3,
            "method": "EaseIn",
            "enabled": false
          }
        }
      ]
    },
    {
      "name": "unit3",
      "position": [2300, -240, 0],
      "children": [],
      "components": [
        {
          "Sprite": {
            "atlas": "Common",
            "sprite": "white",
            "width": 2300,
            "height": 244,
            "depth": 1,
            "color": "#7fd0ffff"
          }
        },
        {"BoxCollider": {"size": [2300, 244, 0]}},
        {
          "WindowTransformType1Unit": {
            "tw1": {"ref": "unit3", "component": "TweenPosition"},
            "tw2": {"ref": "unit3", "component": "TweenBezier"}
          }
        },
        {
          "TweenPosition": {
            "from": [2300, -240, 0],
            "to": [0, -240, 0],
            "duration": 0.3,
            "method": "EaseOut",
            "enabled": false
          }
        },
        {
          "TweenBezier": {
            "from": [0, -240, 0],
            "center": [-1150, -240, 0],
            "to": [-2300, -240, 0],
            "duration": 0.3,
            "method": "EaseIn",
            "enabled": false
          }
        }
      ]
    }
  ]
}
