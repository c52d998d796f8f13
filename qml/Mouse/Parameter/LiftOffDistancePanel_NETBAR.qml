import QtQuick 2.15

LiftOffChoices {
    objectName: "liftOffNetbarPanel"
    choices: [{ "label": "2.0mm", "send": 2, "index": 1 }, { "label": "1.0mm", "send": 1, "index": 0 }]
    // The lower choice stands for index 0, the upper for every other.
    function highlighted(i) { return (index === 0) === (i === 1) }
}
