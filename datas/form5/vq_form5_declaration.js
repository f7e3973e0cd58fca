<!--
vqFormDesignerFactory.vqFormDataMapping={
"inputText":{
"title":"Text field",
"vars":{"label":"Label","name":"field","value":""},
"html":"<label class=\"vq-form5-label\"><?vars[label]?></label><input class=\"vq-form5-input\" type=\"text\" name=\"<?vars[name]?>\" value=\"<?vars[value]?>\" />"
},
"staticText":{
"title":"Text",
"vars":{"text":"Text"},
"html":"<p class=\"vq-form5-text\"><?vars[text]?></p>"
}
}
-->
