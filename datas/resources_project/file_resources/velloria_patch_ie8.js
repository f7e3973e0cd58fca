/* Internet Explorer 8 and earlier: nothing. The site runtime needs jQuery 3, which needs
 * Internet Explorer 9 or later. */
