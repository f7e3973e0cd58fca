/* Loaded by the editor's component previews only; never part of a published site. */
var Translator = {
    /* The language code of the page shown in the editor, assigned by the preview page. */
    m_lang_for_filename: ""
};
