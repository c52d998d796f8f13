import QtQuick 2.15

LiftOffChoices {
    objectName: "liftOffZkOldPanel"
    choices: [{ "label": "2.0mm", "send": 2, "index": 2 }, { "label": "1.0mm", "send": 1, "index": 1 },
              { "label": "0.7mm", "send": 0, "index": 0 }]
}
